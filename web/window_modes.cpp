// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/window_modes.h"

#include "engine/design_sheet.h"
#include "engine/modes.h"
#include "layout/binding.h"
#include "layout/control_table.h"
#include "layout/escaped_text.h"
#include "layout/session_view.h"
#include "web/view_json.h"

#include <string>

namespace viandor::web {

// Builds one JSON object whose "modes" array holds four entries, in the order flexible design,
// flexible traffic, rigid design, rigid traffic.
std::string ModesJson() {
    std::string json = "{\"form\":" + JsonQuoted(FormName) +
                       ",\"exit\":" + JsonQuoted(ExitButton.Name) + ",\"modes\":[";
    for (PavementType pavement : {PavementType::Flexible, PavementType::Rigid}) {
        for (AnalysisType analysis : {AnalysisType::Design, AnalysisType::Traffic}) {
            // A fresh sheet each time, started up before the choices, so no mode carries state
            // over from the one before.
            DesignSheet sheet;
            StartUp(sheet);
            ChoosePavement(sheet, pavement);
            ChooseAnalysis(sheet, analysis);
            // Only the first entry follows the opening bracket, so it alone gets no leading comma.
            json += (json.back() == '[' ? "" : ",") + ModeJson(DrawnView(sheet));
        }
    }
    return json + "]}";
}

} // namespace viandor::web
