/*
 * Keeps bitmaps by name, either stored ready or made by a generator on the first Find and cached
 * from then on.
 */
#include "engine/render/TextureLibrary.h"

#include "engine/render/GeneratedImages.h"

namespace lw {

TextureLibrary& TextureLibrary::Shared() {
    static TextureLibrary library;
    return library;
}

TextureLibrary::TextureLibrary() {
    // Passes *this, since calling Shared() here would re-enter the static that is still being
    // constructed.
    RegisterGeneratedTextures(*this);
    RegisterGeneratedSprites(*this);
}

void TextureLibrary::Register(const std::string& name, Bitmap image) {
    Entry& e = entries_[name];
    e.image = std::make_unique<Bitmap>(std::move(image));
    e.make = nullptr;
    ++e.version;
}

void TextureLibrary::RegisterGenerator(const std::string& name, std::function<Bitmap()> make) {
    Entry& e = entries_[name];
    // Dropping the cached image makes the next Find run the new generator; pointers returned
    // earlier for this name dangle.
    e.image.reset();
    e.make = std::move(make);
    ++e.version;
}

const Bitmap* TextureLibrary::Find(std::string_view name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    Entry& e = it->second;
    if (!e.image && e.make) e.image = std::make_unique<Bitmap>(e.make());
    return e.image.get();
}

bool TextureLibrary::Has(std::string_view name) {
    return entries_.find(name) != entries_.end();
}

unsigned TextureLibrary::Version(std::string_view name) const {
    auto it = entries_.find(name);
    // 0 means unknown; a name's first registration already gives 2.
    return it == entries_.end() ? 0 : it->second.version;
}

}  // namespace lw
