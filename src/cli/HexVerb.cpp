// hex: Intel HEX files into the software file the upload sends.
#include "CliReport.h"
#include "ExitCodes.h"
#include "Verbs.h"
#include "upload/HexConversion.h"

namespace zelvo::cli {

int RunHex(const TCliContext& context) {
    const TCliOptions& options = context.Options;
    const std::filesystem::path input = options.Files[0];
    // With one file, the output is the input with its extension replaced, "app.hex" giving
    // "app.bin"; with two, the second names it.
    std::filesystem::path output = options.Files.size() > 1 ? std::filesystem::path(options.Files[1]) : input;
    if (options.Files.size() == 1)
        output.replace_extension(".bin");
    const THexConversionResult result = ConvertHexFiles(input, output);
    switch (result.Status) {
    case THexConversion::Ok:
        // result.Files picks the singular or plural, 1 giving "(1 file)" and 3 "(3 files)".
        Report(input.string() + " converted to " + output.string() + " (" + std::to_string(result.Files) +
               (result.Files == 1 ? " file)" : " files)"));
        return Exit::Done;
    case THexConversion::BadRecord:
        // The message names result.File, not the input, so it points at the file the conversion
        // stopped on.
        return Fail(Exit::FileError, result.File.string() + ": " + OneLine(context.Texts.GetText(2041)));
    case THexConversion::WriteFailed:
        return Fail(Exit::FileError,
                    result.File.string() + ": " + OneLine(context.Texts.GetText(2042)) + " " + result.Reason);
    case THexConversion::SameFile:
        return Fail(Exit::FileError, output.string() + ": the output would replace the input");
    }
    // Only a Status outside the four cases reaches here; it ends as a file error.
    return Exit::FileError;
}

} // namespace zelvo::cli
