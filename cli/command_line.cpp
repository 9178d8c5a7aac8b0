// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/command_line.h"

#include "cli/batch.h"
#include "cli/design_inputs.h"
#include "cli/record_output.h"
#include "cli/terminal_design.h"
#include "cli/usage.h"
#include "layout/record_date.h"
#include "layout/release.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <string_view>

namespace viandor::cli {
namespace {

// Filled option by option; a repeated option overwrites the earlier one, so the last value wins.
struct Request {
    DesignInputs Inputs;
    std::optional<std::string> Record, Batch, Output;
};

// Returns UsageError so that callers can write `return Misused(...)`; the hint to call --ayuda
// always follows the reason.
int Misused(const Terminal& terminal, std::string_view why) {
    terminal.Err << "viandor-cli: " << why
                 << "\nUse \"viandor-cli --ayuda\" para ver cómo se llama.\n";
    return UsageError;
}

// The option's value: after "=", or the next argument, whatever it begins
// with (a negative value is a value).
std::optional<std::string> ValueOf(const std::vector<std::string>& arguments, std::size_t& i,
                                   std::string_view inline_value, bool hasInline) {
    // "--So=" gives an empty value, not a missing one. Otherwise the next argument is consumed by
    // advancing `i`, so the loop skips it: "--So -0.5" yields "-0.5". At the end of the arguments
    // there is no value.
    if (hasInline)
        return std::string(inline_value);
    if (i + 1 < arguments.size())
        return arguments[++i];
    return std::nullopt;
}

// "-" reads standard input. Files are opened in binary so that CR LF endings reach CsvReader
// unchanged.
int RunBatchFiles(const Request& request, const Terminal& terminal) {
    std::ifstream file;
    if (*request.Batch != "-") {
        file.open(*request.Batch, std::ios::binary);
        if (!file)
            return Misused(terminal, "no se puede leer el archivo \"" + *request.Batch + "\".");
    }
    std::istream& in = *request.Batch == "-" ? std::cin : file;
    if (!request.Output)
        return RunBatch(in, terminal.Out, terminal.Err, terminal.DecimalMark);
    std::ofstream out(*request.Output, std::ios::binary);
    // The output file is created before any row is read, so an unwritable path costs no designing.
    if (!out)
        return Misused(terminal, "no se puede escribir el archivo \"" + *request.Output + "\".");
    const int status = RunBatch(in, out, terminal.Err, terminal.DecimalMark);
    // Closing flushes what is still buffered; a failure there replaces the batch's own status with
    // a usage error.
    out.close();
    if (!out)
        return Misused(terminal,
                       "no se pudo escribir todo el archivo \"" + *request.Output + "\".");
    return status;
}

// The record form is checked before designing, so an unknown word is refused without calculating.
// Only whether a record is wanted is passed to RunDesign.
int RunOne(const Request& request, const Terminal& terminal) {
    std::optional<RecordForm> form;
    if (request.Record) {
        form = RecordFormNamed(*request.Record);
        if (!form)
            return Misused(terminal, "el registro se escribe como texto, tsv o html, no \"" +
                                         *request.Record + "\".");
    }
    const DesignAnswer answer = RunDesign(request.Inputs, terminal.DecimalMark, form.has_value());
    // Input the design cannot use is a usage error (status 2). A refusal of the design itself goes
    // to `err` with status Refused.
    if (!answer.Unusable.empty())
        return Misused(terminal, answer.Unusable);
    if (!answer.Refusal.empty()) {
        terminal.Err << answer.Refusal << "\n";
        return Refused;
    }
    if (form) {
        // A Date supplied by the Terminal takes precedence over the clock.
        const std::string date = terminal.Date ? terminal.Date() : RecordDateNow();
        terminal.Out << RecordIn(*form, *answer.Record, date);
    } else {
        terminal.Out << answer.Result << "\n";
        // Without a record, the output is the result line, plus an observation line only when
        // there is one.
        if (!answer.Observation.empty())
            terminal.Out << answer.Observation << "\n";
    }
    terminal.Out.flush();
    return Calculated;
}

} // namespace

// Options may come in any order; the checks between --lote, --salida and the inputs run only after
// every argument has been read.
int RunCommandLine(const std::vector<std::string>& arguments, const Terminal& terminal) {
    Request request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Help and version answer at once and ignore what follows. An earlier faulty argument,
        // though, has already returned.
        if (argument == "--ayuda" || argument == "--help" || argument == "-h") {
            terminal.Out << Usage;
            return Calculated;
        }
        if (argument == "--version") {
            terminal.Out << "viandor-cli " << Version << "\n";
            return Calculated;
        }
        // Only "--name" forms are accepted here; a bare "--" or any word without the dashes is
        // unexpected.
        if (!argument.starts_with("--") || argument.size() == 2)
            return Misused(terminal, "argumento inesperado: \"" + argument + "\".");
        const std::string_view option = std::string_view(argument).substr(2);
        const auto equals = option.find('=');
        const std::string_view name = option.substr(0, equals);
        const std::string_view inlineValue =
            equals == std::string_view::npos ? std::string_view() : option.substr(equals + 1);
        // Input names ignore case, while "registro", "lote" and "salida" must match exactly.
        const auto input = InputNamed(name);
        // Points at the Request field this option fills, or null when the name is an input or
        // unknown.
        std::optional<std::string>* other = name == "registro" ? &request.Record
                                            : name == "lote"   ? &request.Batch
                                            : name == "salida" ? &request.Output
                                                               : nullptr;
        if (!input && other == nullptr)
            return Misused(terminal, "opción desconocida: \"--" + std::string(name) + "\".");
        auto value = ValueOf(arguments, i, inlineValue, equals != std::string_view::npos);
        if (!value)
            return Misused(terminal, "falta el valor de \"--" + std::string(name) + "\".");
        if (input)
            request.Inputs[std::string(*input)] = std::move(*value);
        else
            *other = std::move(*value);
    }
    if (request.Batch) {
        if (!request.Inputs.empty() || request.Record)
            return Misused(terminal, "con --lote las entradas van en las columnas del archivo.");
        return RunBatchFiles(request, terminal);
    }
    if (request.Output)
        return Misused(terminal, "--salida va con --lote.");
    // A command line with no input at all is refused here; judging an incomplete set is left to
    // RunDesign.
    if (request.Inputs.empty())
        return Misused(terminal, "faltan las entradas del diseño.");
    return RunOne(request, terminal);
}

} // namespace viandor::cli
