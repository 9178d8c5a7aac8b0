// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Qt's own words (the warning box's button, a field's context menu) in the
// language of the user's desktop: "Aceptar" on a Spanish one, "OK" on an
// English one. The window's own texts are Spanish everywhere.

#include <QString>

namespace viandor {

// Installs Qt's catalogue qtbase_<language>.qm for the first of the system's
// UI languages that has one, from the folder "translations" beside the
// program (the Windows packages) or else Qt's translations folder (on Debian
// /usr/share/qt6/translations, from qt6-translations-l10n). Call once the
// application object exists. Returns the file loaded, or empty when there
// was none: Qt's words then stay English.
QString UseQtTranslation();

} // namespace viandor
