#include "bake/picture/pictures.h"

#include <cstdio>
#include <optional>

#include "bake/picture/sheet.h"
#include "bake/template.h"
#include "platform/owned.h"
#include "platform/pictures/baked_file.h"

namespace tessaly::bake {
namespace {

// A file name and the finished SVG text that draws it, and whether it is for the desktop rather than the game.
struct Drawing {
  std::string name;
  std::string svg;
  bool forDesktop = false;
};
using Frames = std::map<std::string, std::string>;

std::vector<Drawing> familyOf(const Path& table) {
  const Path pattern = Path(table).replace_extension(".template.svg");
  std::vector<Drawing> drawings;
  for (const Row& row : readTable(table)) {
    const std::string& name = cell(row, "file");
    if (!name.ends_with(".png") && !name.ends_with(".jpg") && !name.ends_with(".svg")) {
      fail("\"{}\" is neither a .png, a .jpg nor a .svg", name);
    }
    // Pictures that the desktop shows stay PNGs, which it reads; the game reads its own.
    const auto user = row.find("for");
    const bool forDesktop = user != row.end() && user->second == "desktop";
    if (user != row.end() && !forDesktop && user->second != "game") {
      fail("\"{}\" is for \"{}\", but a picture is for the game or the desktop", name, user->second);
    }
    drawings.push_back({name, fillTemplate(pattern, row), forDesktop});
  }
  return drawings;
}

std::vector<Drawing> drawingsOf(const Path& source) {
  if (source.extension() == ".tsv") return familyOf(source);

  const std::string stem = source.stem();
  if (source.extension() != ".svg" || stem.ends_with(".part") || stem.ends_with(".template")) return {};
  return {{stem.ends_with(".jpg") ? stem : stem + ".png", fillTemplate(source)}};
}

// One source may make many pictures, so an error says which it was.
Image render(const std::string& name, const std::string& svg) {
  return within(name, [&] { return Image::fromSvg(svg); });
}

// A drawing named .svg is kept as it is, for a program that draws it itself, such as a desktop showing the game's
// icon. It is drawn all the same, so that a broken one fails here.
Recipe pictureRecipe(const Path& source, const Drawing& drawing) {
  return {source, {drawing.name}, drawing.svg + (drawing.forDesktop ? "for the desktop" : ""), [drawing] {
            const Image image = render(drawing.name, drawing.svg);
            if (drawing.name.ends_with(".svg")) return std::vector{drawing.svg};
            if (drawing.forDesktop) return std::vector{image.png()};
            return std::vector{drawing.name.ends_with(".jpg") ? image.bakedJpeg() : image.baked()};
          }};
}

Recipe sheetRecipe(const Path& folder, const Frames& frames) {
  const std::string stem = folder.stem();
  std::string ingredients;
  for (const auto& [name, svg] : frames) ingredients += name + svg;
  return {folder, {stem + ".png", stem + ".plist"}, ingredients, [folder, stem, frames] {
            std::map<std::string, Image> images;
            for (const auto& [name, svg] : frames) images.emplace(name, render(name, svg));
            const Sheet sheet = packSheet(stem + ".png", images);
            // It still draws, only more slowly.
            for (const std::string& name : sheet.crossing) {
              fmt::print(
                  stderr,
                  "{}: warning: {} is taller than a strip of rows of the sheet can be, so it is drawn in pieces\n",
                  folder.string(), name);
            }
            return std::vector{sheet.texture.baked(), sheet.plist};
          }};
}

std::optional<Path> sheetAround(const Path& source) {
  for (Path folder = source.parent_path(); folder.has_filename(); folder = folder.parent_path()) {
    if (folder.extension() == ".sheet") return folder;
  }
  return std::nullopt;
}

}  // namespace

void addPictures(Oven& oven, const Path& folder) {
  std::map<Path, Frames> sheets;
  oven.readEach(filesUnder(folder, ""), [&](const Path& source) {
    const auto sheet = sheetAround(source);
    for (const Drawing& drawing : drawingsOf(source)) {
      if (!sheet) {
        oven.add(pictureRecipe(source, drawing));
      } else if (!sheets[*sheet].emplace(drawing.name, drawing.svg).second) {
        fail("the sheet has two frames called {}", drawing.name);
      }
    }
  });
  for (const auto& [sheet, frames] : sheets) {
    oven.readEach({sheet}, [&](const Path& source) { oven.add(sheetRecipe(source, frames)); });
  }
}

void writeSideTable(const Oven& oven, const Path& folder) {
  const Path tableFile = folder / picture::kSideTableName;
  const picture::SideTable before =
      exists(tableFile) ? picture::sideTableOf(readFile(tableFile)) : picture::SideTable{};
  picture::SideTable table;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!oven.makes(name) || !entry.is_regular_file()) continue;
    const Owned<std::FILE, std::fclose> file(std::fopen(entry.path().c_str(), "rb"));
    if (!file) continue;
    if (picture::looksBaked(*file)) {
      const auto length = static_cast<std::int64_t>(entry.file_size());
      if (const auto header = picture::readBakedHeader(*file, length); header.value) table[name] = *header.value;
    } else if (const auto known = before.find(name); known != before.end()) {
      table.insert(*known);
    }
  }
  // Unchanged, it is left as it is, as is every file that the bake would make the same.
  const std::string text = picture::sideTableFileOf(table);
  if (!exists(tableFile) || readFile(tableFile) != text) writeFile(tableFile, text);
}

}  // namespace tessaly::bake
