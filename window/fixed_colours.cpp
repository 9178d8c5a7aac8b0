// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/fixed_colours.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace viandor {
namespace {

// The layout's own colours, returned unchanged on a light palette.
const QColor ObservationBlack(0, 0, 0);
const QColor ResultRed(255, 0, 0);

double Linear(int channel) {
    const double value = channel / 255.0;
    // Turns an sRGB channel into linear light: 128 gives 0.502, then ((0.502 + 0.055) /
    // 1.055)^2.4, about 0.216.
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    // The weights add up to 1, so white has luminance 1 and black 0.
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

// Black or white, whichever reads better on `back`.
QColor BlackOrWhite(const QColor& back) {
    // On a tie, black wins.
    return ContrastRatio(Qt::black, back) >= ContrastRatio(Qt::white, back) ? QColor(Qt::black)
                                                                            : QColor(Qt::white);
}

// Whether `back` is darker than the text drawn on it.
bool Darker(const QPalette& palette, QPalette::ColorRole back, QPalette::ColorRole text) {
    // Only the Active group is compared. A background as bright as its text does not count as
    // darker.
    return Luminance(palette.color(QPalette::Active, back)) <
           Luminance(palette.color(QPalette::Active, text));
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The 0.05 keeps the division finite. Black on black gives 1, and black on white gives 1.05 /
    // 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDark(const QPalette& palette) {
    return Darker(palette, QPalette::Window, QPalette::WindowText);
}

bool HighContrast() {
#ifdef Q_OS_WIN
    HIGHCONTRASTW setting{};
    setting.cbSize = sizeof(setting);
    // A failed query counts as high contrast being off.
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, setting.cbSize, &setting, 0) &&
           (setting.dwFlags & HCF_HIGHCONTRASTON);
#else
    return false;
#endif
}

QColor ObservationColour(const QPalette& palette, bool highContrast) {
    const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
    // Under high contrast, the system's text colour is used whatever its contrast.
    if (highContrast)
        return text;
    if (!IsDark(palette))
        return ObservationBlack;
    const QColor back = palette.color(QPalette::Active, QPalette::Window);
    // On a dark palette, the theme's text is kept if it reaches LeastContrast against the window
    // colour. Otherwise black or white is used.
    return ContrastRatio(text, back) >= LeastContrast ? text : BlackOrWhite(back);
}

QColor ResultColour(const QPalette& palette, bool highContrast) {
    if (highContrast)
        return palette.color(QPalette::Active, QPalette::Text);
    // A light base, or one exactly as bright as its text, keeps the layout's pure red.
    if (!Darker(palette, QPalette::Base, QPalette::Text))
        return ResultRed;
    // Still red, lightened towards white (255, g, g) just until it reads.
    const QColor back = palette.color(QPalette::Active, QPalette::Base);
    // Green and blue rise together in steps of 5. On a black base, pure red already gives (0.2126
    // + 0.05) / 0.05 = 5.25, so lift 0 is returned.
    for (int lift = 0; lift <= 255; lift += 5) {
        const QColor red(255, lift, lift);
        if (ContrastRatio(red, back) >= LeastContrast)
            return red;
    }
    // This is reached only when even white, the last step at lift 255, falls short. Then black or
    // white is used, whichever contrasts more.
    return BlackOrWhite(back);
}

} // namespace viandor
