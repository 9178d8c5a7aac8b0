// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What "viandor-cli --ayuda" says.

#include <string_view>

namespace viandor::cli {

// The text is a raw literal, so its line breaks, quotes and accents are printed exactly as
// written. The option names it lists ("pavimento", "calcular", "R", "So", "Mr", "k" and so on) are
// the same keys ControlsFor looks up. Renaming one in only one of the two places would leave the
// help describing a key that is no longer read.
inline constexpr std::string_view Usage =
    R"(Uso: viandor-cli [--pavimento flexible|rigido] [--calcular SN|D|W18] --R NIVEL
                   --So VALOR --PSIi VALOR --PSIf VALOR (--Mr VALOR | --k VALOR)
                   [--Ec VALOR --Sc VALOR --J VALOR --Cd VALOR]
                   (--W18 VALOR | --SN VALOR | --D VALOR) [--registro texto|tsv|html]
     viandor-cli --lote ARCHIVO.csv [--salida ARCHIVO]

Diseña un pavimento con las ecuaciones AASHTO 1993, como la ventana de Viandor:
las mismas entradas, los mismos rangos, los mismos resultados y mensajes.

Entradas, con los símbolos del manual (un valor admite punto o coma decimal):
  --pavimento flexible|rigido   tipo de pavimento (rígido también; flexible si se omite)
  --calcular SN|D|W18           SN (flexible) o D (rígido) para diseñar, W18 para el
                                tránsito que soporta (diseñar si se omite)
  --R NIVEL                     confiabilidad en porcentaje, uno de 50, 60, 70, 75, 80,
                                85, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 99.9, 99.99
  --So, --PSIi, --PSIf          desviación estándar total, serviciabilidad inicial y final
  --Mr                          módulo resiliente de la subrasante (psi), flexible
  --k                           módulo de reacción de la subrasante (pci), rígido
  --Ec, --Sc                    módulos de elasticidad y de rotura del concreto (psi), rígido
  --J, --Cd                     coeficientes de transferencia de carga y de drenaje, rígido
  --W18                         tránsito de diseño (ESAL), al calcular SN o D
  --SN, --D                     número estructural o espesor de losa (plg), al calcular W18

Salida: el resultado como lo muestra la ventana, y en otra línea la observación si la hay,
con la marca decimal de la configuración regional (LC_NUMERIC). Una entrada fuera de rango
escribe el mensaje de la ventana en la salida de errores y termina con estado 1.

  --registro texto|tsv|html     escribe el registro del diseño como lo copia la ventana
  --lote ARCHIVO.csv            diseña una sección por fila; la primera fila nombra las
                                columnas con los símbolos de arriba y, si se quiere, seccion;
                                separador coma o punto y coma ("-": la entrada estándar)
  --salida ARCHIVO              escribe el lote en ARCHIVO en vez de la salida estándar
  --ayuda, --help               muestra esta ayuda
  --version                     muestra la versión

Estado de salida: 0 calculado, 1 alguna entrada rechazada, 2 uso incorrecto.
)";

} // namespace viandor::cli
