#pragma once
// Sheets filled as a user would fill the window, and a warning box that
// records what it was asked to show.

#include <string>
#include <vector>

#include "engine/design_sheet.h"

namespace viandor::testing {

struct RecordingBox {
    std::vector<std::string> Texts;
    std::vector<std::string> Titles;

    WarningBox Box() {
        return [this](std::string_view text, std::string_view title) {
            Texts.emplace_back(text);
            Titles.emplace_back(title);
        };
    }
};

struct CommonInputs {
    std::string Reliability, So, PSIi, PSIf;
};

inline DesignSheet FlexibleSheet(const CommonInputs& common, std::string Mr, std::string input,
                                 bool traffic) {
    DesignSheet sheet;
    sheet.Combo1 = common.Reliability;
    sheet.Text2 = common.So;
    sheet.Text3 = common.PSIi;
    sheet.Text4 = common.PSIf;
    sheet.Text5 = std::move(Mr);
    sheet.Text7 = std::move(input);
    Select(sheet.Option1, 0);
    Select(sheet.Option2, traffic ? 1 : 0);
    return sheet;
}

struct RigidInputs {
    std::string k, Ec, Sc, J, Cd;
};

inline DesignSheet RigidSheet(const CommonInputs& common, const RigidInputs& rigid,
                              std::string input, bool traffic) {
    DesignSheet sheet;
    sheet.Combo1 = common.Reliability;
    sheet.Text2 = common.So;
    sheet.Text3 = common.PSIi;
    sheet.Text4 = common.PSIf;
    sheet.Text5 = rigid.k;
    sheet.Text1 = rigid.Ec;
    sheet.Text8 = rigid.Sc;
    sheet.Text9 = rigid.J;
    sheet.Text10 = rigid.Cd;
    sheet.Text7 = std::move(input);
    Select(sheet.Option1, 1);
    Select(sheet.Option2, traffic ? 1 : 0);
    return sheet;
}

} // namespace viandor::testing
