#include "common/files/FileErrors.h"

#include "common/syserr/SystemReason.h"

namespace course::files::detail {

TFileError MakeError(std::string_view what, const std::filesystem::path& file, TFileProblem problem,
                     int systemError, std::string reason) {
    TFileError error;
    error.Message = std::string(what) + " \"" + PathText(file) + "\": " + reason;
    error.Reason = std::move(reason);
    error.Problem = problem;
    error.SystemError = systemError;
    error.File = file;
    return error;
}

TFileError SystemError(std::string_view what, const std::filesystem::path& file, int error) {
    return MakeError(what, file, TFileProblem::fpSystem, error, SystemReasonText(error));
}

} // namespace course::files::detail
