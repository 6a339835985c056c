#pragma once
// A fresh folder under the system temporary directory for one test, removed with everything in it when
// the test ends. Its name is unique (mkdtemp), so two runs of the suite at once, or a run by another user
// after this one, never meet each other's files. Tests take their temporary files only from here.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace lw {

class ScratchDir {
  public:
    ScratchDir() {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        if (ec) base = "/tmp";
        std::string name = (base / "lw-test-XXXXXX").string();
        if (mkdtemp(name.data()))
            path_ = name;
        else
            ADD_FAILURE() << "cannot make a scratch folder under " << base;
    }
    ~ScratchDir() {
        if (path_.empty()) return;
        // A test may have taken permissions away (a read-only folder): give them back so all of it goes.
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        for (auto it =
                 fs::recursive_directory_iterator(path_, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->is_directory(ec))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    // A path inside the folder.
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

}  // namespace lw
