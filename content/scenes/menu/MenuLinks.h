#pragma once
// The addresses and names the menu shows: the maker's page, the two social pages, the credits and their
// profile pages. Read from content/data/links.json.
#include <string>
#include <string_view>
#include <vector>

namespace lw {

struct MenuLinks {
    struct Credit {
        std::string type;  // what the person's contact button passes to ContactUs
        std::string name;
        std::string role;  // "programming" or "userInterface": the credits line the name stands under
        std::string url;
    };
    std::string moreGames;
    std::string instagram;
    std::string youtube;
    std::vector<Credit> credits;
    std::string graphics;
    std::string translation;
};

// A file that cannot be read is logged; the fields it should have given stay empty.
MenuLinks LoadMenuLinks(const std::string& contentDir);
// Reads the links from the file's text; false, with `error` naming the problem, when it is not a JSON
// object (or is beyond the file limits). Fields of the wrong type stay empty.
bool ParseMenuLinks(std::string_view json, MenuLinks& out, std::string& error);

}  // namespace lw
