#pragma once
// The addresses and names the menu shows: the maker's page, the two social pages, the credits and their
// profile pages. Read from content/data/links.json.
#include <string>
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

}  // namespace lw
