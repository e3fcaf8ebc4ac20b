// Prepares a data directory: creates the empty registers that are missing and leaves every file that
// exists as it is.
#include <wx/init.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "data/LabelSchema.h"
#include "data/RegisterSchema.h"
#include "platform/db/DbException.h"

namespace {

// 0 done (created or already there), 1 failed.
int Prepare(const std::filesystem::path& file, void (*create)(const wxString&)) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) return 0;
    try {
        create(wxString::FromUTF8(file.string()));
    } catch (const DbException& e) {
        std::fprintf(stderr, "stvprepare: %s: %s\n", file.string().c_str(), e.what());
        return 1;
    }
    std::printf("created %s\n", file.string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: stvprepare DIR\n");
        return 2;
    }
    wxInitializer wx;
    if (!wx.IsOk()) return 1;

    const std::filesystem::path dir(argv[1]);
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        std::fprintf(stderr, "stvprepare: %s is not a directory\n", argv[1]);
        return 1;
    }
    int failed = Prepare(dir / "stavarn.mdb", &CreateRegisterFile);
    failed |= Prepare(dir / "Labels.mdb", &CreateLabelsFile);
    return failed;
}
