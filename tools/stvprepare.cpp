// Prepares a data directory: creates the empty registers, the media files and the pictures that are missing
// and leaves every file that exists as it is.
#include <wx/init.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "data/LabelSchema.h"
#include "data/RegisterSchema.h"
#include "platform/db/DbException.h"
#include "tools/Media.h"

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

// Writes the bytes through a temporary file, so that a failed run leaves no half file behind.
bool Zapis(const std::filesystem::path& file, const std::string& data) {
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        out.close();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

// A media file made by `make` (which may fail with a message); 0 done, 1 failed.
template <class Make>
int PrepareMedia(const std::filesystem::path& file, Make make) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) return 0;
    std::string data, chyba;
    if (!make(data, chyba)) {
        std::fprintf(stderr, "stvprepare: %s: %s\n", file.string().c_str(), chyba.c_str());
        return 1;
    }
    if (!Zapis(file, data)) {
        std::fprintf(stderr, "stvprepare: %s: cannot be written\n", file.string().c_str());
        return 1;
    }
    std::printf("created %s\n", file.string().c_str());
    return 0;
}

// The tune of a note table in the resources.
auto ZNot(const char* name) {
    return [name](std::string& data, std::string& chyba) {
        const std::filesystem::path source = std::filesystem::path(STAVARIN_RESOURCE_DIR) / "media" / name;
        std::ifstream in(source, std::ios::binary);
        if (!in) {
            chyba = source.string() + " cannot be read";
            return false;
        }
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        Melodie melodie;
        if (!CtiNoty(text, melodie, chyba)) {
            chyba = source.string() + ": " + chyba;
            return false;
        }
        data = ZapisMidi(melodie);
        return true;
    };
}

// A picture shipped in the resources, copied as it is.
auto Obrazek(const char* name) {
    return [name](std::string& data, std::string& chyba) {
        const std::filesystem::path source = std::filesystem::path(STAVARIN_RESOURCE_DIR) / "labels" / name;
        std::ifstream in(source, std::ios::binary);
        if (!in) {
            chyba = source.string() + " cannot be read";
            return false;
        }
        data.assign(std::istreambuf_iterator<char>(in), {});
        if (in.bad() || data.empty()) {
            chyba = source.string() + " cannot be read";
            return false;
        }
        return true;
    };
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
    failed |= PrepareMedia(dir / "demo.dat", ZNot("demo.notes"));
    failed |= PrepareMedia(dir / "backsnd.dat", ZNot("backsnd.notes"));
    failed |= PrepareMedia(dir / "eatitem.dat", [](std::string& data, std::string&) {
        data = SyntetizujZvukJidla();
        return true;
    });
    // The example pictures of the label-type and label-style dialogs.
    failed |= PrepareMedia(dir / "Label.dat", Obrazek("Label.dat"));
    failed |= PrepareMedia(dir / "Label2.dat", Obrazek("Label2.dat"));
    return failed;
}
