// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The design session every face drives, through a face made of a table of
// control texts: what it takes in, what it hands back to draw, and the
// record it keeps.

#include "layout/design_session.h"
#include "tests/engine/sheets.h"
#include "tests/expected_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace viandor {
namespace {

// A face's controls: texts by control name, and the selected options.
class TableControls : public ControlReader {
public:
    // The controls holding what `sheet` holds, as a user would have left them.
    explicit TableControls(const DesignSheet& sheet) {
        for (const TextBinding& text : TextBindings)
            if (text.Way == Direction::Input)
                texts[std::string(text.Name)] = sheet.Texts.*text.Member;
        texts[std::string(ReliabilityCombo.Name)] = sheet.Texts.*ReliabilityCombo.Text;
        for (const OptionGroupBinding& group : OptionGroups)
            for (int i = 0; i < 2; ++i)
                selected[std::string(group.Members[i])] = group.Selected(sheet)[i];
    }
    std::string TextOf(std::string_view control) const override {
        return texts.at(std::string(control));
    }
    bool Selected(std::string_view option) const override {
        return selected.at(std::string(option));
    }

    std::map<std::string, std::string> texts;
    std::map<std::string, bool> selected;
};

template <class T>
T Of(const ByControl<T>& entries, std::string_view control) {
    for (const auto& [name, value] : entries)
        if (name == control)
            return value;
    ADD_FAILURE() << "no control " << control;
    return {};
}

std::string ResultShown(const SessionView& view) { return Of(view.Texts, ResultText.Name); }

TableControls RigidDesign() {
    return TableControls(testing::ExampleSheet(testing::RigidExample, false));
}

TEST(DesignSession, StartsAsTheWindowOpens) {
    DesignSession session;
    session.StartUp();
    const SessionView view = session.View();
    EXPECT_EQ(Of(view.Groups, PavementGroup.Name), (Selection{true, false}));
    EXPECT_EQ(Of(view.Groups, AnalysisGroup.Name), (Selection{true, false}));
    EXPECT_EQ(Of(view.Captions, "Label6"), testing::FlexibleDesignCaptions.Label6);
    EXPECT_EQ(ResultShown(view), "");
    EXPECT_EQ(session.Record(TableControls(session.Sheet())).State, RecordState::NoResult);
}

TEST(DesignSession, TakesInTheControlsCalculatesAndHandsBackTheView) {
    const struct {
        const char* Name;
        std::string Mark, Result;
    } cases[]{{"point", ".", testing::RigidExample.Design}, {"comma", ",", "10,00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        DesignSession session(c.Mark);
        const TableControls controls = RigidDesign();
        session.Resume(controls);
        const CalculateOutcome outcome = session.Calculate(controls);
        EXPECT_FALSE(outcome.Refused);
        const SessionView view = session.View();
        EXPECT_EQ(ResultShown(view), c.Result);
        EXPECT_EQ(Of(view.Captions, "Label6"), testing::RigidDesignCaptions.Label6);
        EXPECT_TRUE(Of(view.Fields, "Text1").Enabled);
        EXPECT_EQ(outcome.Announcement, "D = " + c.Result);
        EXPECT_EQ(session.Record(controls).State, RecordState::Current);
    }
}

// A refusal changes nothing shown but the box; the record stays that of the
// last design that was calculated, now beside data it did not come from.
TEST(DesignSession, ARefusalKeepsTheLastDesignsRecord) {
    DesignSession session;
    TableControls controls = RigidDesign();
    session.Resume(controls);
    session.Calculate(controls);
    controls.texts["Text2"] = "0.1";
    std::string boxed;
    const CalculateOutcome outcome =
        session.Calculate(controls, [&](std::string_view text, std::string_view) { boxed = text; });
    EXPECT_TRUE(outcome.Refused);
    EXPECT_EQ(boxed, testing::SoMessage);
    EXPECT_EQ(outcome.Text, testing::SoMessage);
    EXPECT_EQ(ResultShown(session.View()), testing::RigidExample.Design);
    EXPECT_EQ(session.RecordedSheet(controls).Texts.So, testing::RigidExample.Common.So);
    EXPECT_EQ(Of(session.RecordedView(controls).Texts, "Text2"), testing::RigidExample.Common.So);
    EXPECT_EQ(session.Record(controls).State, RecordState::Stale);
}

TEST(DesignSession, AChoiceEmptiesTheResultAndStartUpForgetsTheRecord) {
    DesignSession session;
    TableControls controls = RigidDesign();
    session.Resume(controls);
    session.Calculate(controls);
    controls.selected["Option2_0"] = false;
    controls.selected["Option2_1"] = true;
    session.Choose(controls, AnalysisGroup);
    EXPECT_EQ(ResultShown(session.View()), "");
    EXPECT_EQ(Of(session.View().Captions, "Label7"), testing::RigidTrafficCaptions.Label7);

    session.StartUp();
    EXPECT_EQ(Of(session.View().Texts, "Text5"), "");
    EXPECT_EQ(session.Record(TableControls(session.Sheet())).State, RecordState::NoResult);
}

} // namespace
} // namespace viandor
