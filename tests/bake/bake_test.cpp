// Runs the bake tool on small folders of sources.
#include <SDL_image.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>

#include "platform/pictures/baked_file.h"
#include "platform/pictures/picture_file.h"
#include "platform/pictures/strips.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The top byte is alpha, so both are opaque. Picture and Png return pixels in this same layout.
constexpr Uint32 kRed = 0xffff0000;
constexpr Uint32 kBlue = 0xff0000ff;

// The width is text so that a template can pass a placeholder such as {{width}}. The height is
// fixed, which makes 9 the last row in the tests that use this.
std::string svg(const std::string& width, const std::string& body) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="10">{}</svg>)", width, body);
}

// Larger than the pictures that svg() makes here, so their own sides cut it off and the colour
// reaches their far corner.
std::string fill(const std::string& color) { return fmt::format(R"(<rect width="99" height="99" fill="{}"/>)", color); }

std::string plist(const std::string& entries) { return "<plist><dict>" + entries + "</dict></plist>"; }

/// Where a sheet's plist says each of its frames lies, and the name of its texture.
struct SheetFrames {
  std::string texture;
  std::map<std::string, picture::Box> frames;
};

// A plist dict is a flat run of keys, each followed by its value, so every lookup goes from a key
// to its next sibling. A plist without a frames key gives an empty map, not an error.
SheetFrames framesOf(const fs::path& file) {
  pugi::xml_document document;
  if (!document.load_file(file.c_str())) throw std::runtime_error("cannot read " + file.string());
  SheetFrames sheet{
      document.select_node("//key[.='textureFileName']/following-sibling::string[1]").node().child_value(), {}};
  for (const auto& key : document.select_nodes("/plist/dict/key[.='frames']/following-sibling::dict[1]/key")) {
    const std::string name = key.node().child_value();
    // The [1] confines the search to the dict right after this name. A frame without a box of its
    // own then fails below and does not borrow the box of a later frame.
    const auto frame = key.node().select_node("following-sibling::dict[1]/key[.='frame']/following-sibling::string[1]");
    picture::Box box;
    // A scanf format, not an fmt one: the double braces are matched as they stand.
    // "{{2,3},{12,10}}" gives x 2, y 3, w 12, h 10, and a missing node gives empty text, which
    // yields no four numbers.
    if (sscanf(frame.node().child_value(), "{{%d,%d},{%d,%d}}", &box.x, &box.y, &box.w, &box.h) != 4) {
      throw std::runtime_error(fmt::format("{}: no frame for {}", file.string(), name));
    }
    sheet.frames.emplace(name, box);
  }
  return sheet;
}

/// The frames of a sheet that do not lie inside one strip of rows of its texture.
std::set<std::string> crossing(const std::map<std::string, picture::Box>& frames, int width, int height) {
  const picture::Strips strips = picture::stripsOf(width, height);
  std::set<std::string> names;
  for (const auto& [name, box] : frames) {
    // The range is half open: the second argument is the row just below the frame.
    if (!strips.holding(box.y, box.y + box.h)) names.insert(name);
  }
  return names;
}

/// A level of a picture as the game reads it.
class Picture {
 public:
  explicit Picture(const fs::path& file, std::size_t level = 0) : read_(readPicture(file).levels) {
    // Also thrown when the file can be read but has no such level, so a test cannot go on with an
    // empty one.
    if (read_.levels.size() <= level) throw std::runtime_error("cannot read " + file.string());
    level_ = read_.levels[level];
  }

  int width() const { return level_.at.w; }
  int height() const { return level_.at.h; }
  // Several levels can lie in one texture, so x and y count from this level's own corner. They
  // must stay within width() and height(), which nothing here checks.
  Uint32 at(int x, int y) const { return read_.textures[level_.texture].row(level_.at.y + y)[level_.at.x + x]; }

 private:
  picture::Levels read_;
  picture::Level level_;
};

/// What any program reads of a PNG, in `SDL_PIXELFORMAT_ARGB8888`.
class Png {
 public:
  explicit Png(const fs::path& file) {
    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    // Brings whatever format the file had to the one that at() assumes, four bytes to a pixel.
    surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface_) throw std::runtime_error("cannot load " + file.string());
  }

  int width() const { return surface_->w; }
  // The pitch is in bytes and may include padding, so it and not the width gives the step between
  // rows. With a pitch of 32, pixel (7, 9) is number 9 * 32 / 4 + 7 = 79.
  Uint32 at(int x, int y) const { return static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x]; }

 private:
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  // A function pointer as deleter has no usable default, so it is given even while there is no
  // surface.
  Surface surface_{nullptr, SDL_FreeSurface};
};

// Gives each test an empty source folder and an output folder beside it, and runs the real tool on
// them as a separate process. A test writes sources, bakes, and then looks at the files or the
// log. The process id in the root's name keeps test processes that run at the same time apart.
class Bake : public testing::Test {
 protected:
  ~Bake() override { fs::remove_all(root_); }

  void write(const std::string& source, const std::string& text) {
    fs::create_directories((sources_ / source).parent_path());
    // The stream is a temporary, so the file is closed by the end of this statement and complete
    // when the tool starts.
    std::ofstream(sources_ / source) << text;
  }

  // True if the tool exits with 0. Each run overwrites the log, so log() tells of the latest run
  // only. A source must have been written before, as the shell cannot create the log in a root
  // folder that does not exist.
  bool bake() {
    const auto command = fmt::format("'{}' '{}' '{}' >'{}' 2>&1", TESSALY_BAKE_TOOL, sources_.string(), out_.string(),
                                     (root_ / "log").string());
    return std::system(command.c_str()) == 0;
  }

  std::string log() const {
    std::ifstream in(root_ / "log");
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Bakes, and returns the names of the files that this wrote.
  std::set<std::string> rebake() {
    // Dating every present file a day back makes a rewritten one stand out even if its content is
    // the same, and spares the tests from waiting for the clock to move on.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
    // On the first bake the folder may not be there yet, and iterating over a missing folder
    // throws.
    fs::create_directories(out_);
    for (const auto& file : fs::directory_iterator(out_)) fs::last_write_time(file, longAgo);
    // A fatal assertion would not compile in a function that returns a value.
    EXPECT_TRUE(bake()) << log();

    std::set<std::string> written;
    for (const auto& file : fs::directory_iterator(out_)) {
      if (file.last_write_time() > longAgo) written.insert(file.path().filename());
    }
    // These two are the bake's own records, not baked assets. They are left out of the result
    // whether this run wrote them or not.
    written.erase(".baked");
    written.erase(std::string(picture::kSideTableName));
    return written;
  }

  // A table, a template and two parts that together make two pictures. The row "red.png 12 red"
  // sets the width to 12 and selects paints/red.part.svg, which in turn sees the row's paint as
  // its colour. The blue part is a whole document with an XML declaration, so including one of
  // those is covered too.
  void writeFamily(const std::string& folder) {
    write(folder + "/dots.tsv", "# Two dots.\nfile\twidth\tpaint\nred.png\t12\tred\nblue.png\t20\tblue\n");
    write(folder + "/dots.template.svg", svg("{{width}}", "{{> paints/{{paint}}.part.svg}}"));
    write(folder + "/paints/red.part.svg", fill("{{paint}}"));
    write(folder + "/paints/blue.part.svg", "<?xml version=\"1.0\"?>" + svg("{{width}}", fill("blue")));
  }

  // Must stay first of the three, since members are initialised in the order of declaration and
  // the other two are built from it.
  const fs::path root_ = fs::temp_directory_path() / fmt::format("tessaly-bake-test-{}", getpid());
  const fs::path sources_ = root_ / "assets";
  const fs::path out_ = root_ / "out";
};

TEST_F(Bake, DrawsPicturesAndFamiliesAtTheirOwnSize) {
  writeFamily("pictures/dots");
  // The name already carries its format once .svg is taken off, so this makes scene.jpg and not a
  // PNG. Nothing is drawn in it, and the check below expects opaque white.
  write("pictures/scene.jpg.svg", svg("16", ""));
  write("pictures/mark.tsv", "file\tpaint\tfor\nmark.svg\tred\tdesktop\nmark.png\tred\tdesktop\n");
  write("pictures/mark.template.svg", svg("8", "{{> dots/paints/{{paint}}.part.svg}}"));
  // The result is a sorted set, so the names are listed alphabetically, whatever order the bake
  // works in.
  ASSERT_THAT(rebake(), ElementsAre("blue.png", "mark.png", "mark.svg", "red.png", "scene.jpg"));

  EXPECT_EQ(Picture(out_ / "red.png").width(), 12);
  // The last pixel of a picture 12 by 10: it is red only if the fill reaches the far corner.
  EXPECT_EQ(Picture(out_ / "red.png").at(11, 9), kRed);
  EXPECT_EQ(Picture(out_ / "blue.png").at(19, 9), kBlue);
  EXPECT_EQ(Picture(out_ / "scene.jpg").at(5, 5), 0xffffffff);
  std::ifstream mark(out_ / "mark.svg");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(mark), {}), svg("8", fill("red")));
  EXPECT_EQ(Png(out_ / "mark.png").at(7, 9), kRed) << "what the desktop shows is a PNG";
  std::ifstream sides(out_ / picture::kSideTableName);
  // Neither of the two mark files, both meant for the desktop, is listed.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(sides), {}), "20 10 blue.png\n12 10 red.png\n16 10 scene.jpg\n")
      << "the game knows each baked picture's sides";
}

TEST_F(Bake, APictureComesAsTheGameUploadsItWithItsHalvesAndTheColoursOfItsEdges) {
  // The left half a red of 60 %, which the file holds no longer premultiplied; a clear margin on the right.
  write("pictures/large.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1200" height="500">)"
                              R"(<rect width="600" height="500" fill="red" fill-opacity="0.6"/>)"
                              R"(<rect x="600" width="500" height="500" fill="blue"/></svg>)");
  write("pictures/small.svg", svg("20", R"(<rect x="10" width="10" height="10" fill="blue"/>)"));
  ASSERT_THAT(rebake(), ElementsAre("large.png", "small.png"));

  const Picture large(out_ / "large.png");
  // Across, the picture is red in columns 0 to 599, blue from 600 to 1099 and clear from 1100 on.
  // The rows are the first, the middle and the last.
  for (const int y : {0, 250, 499}) {
    // 60 % of 255 is 153, or 0x99, and the red stays at full strength beside it. Premultiplied, it
    // would have been 0x99 as well.
    EXPECT_EQ(large.at(0, y), 0x99ff0000);
    EXPECT_EQ(large.at(599, y), 0x99ff0000);
    EXPECT_EQ(large.at(600, y), kBlue);
    EXPECT_EQ(large.at(1099, y), kBlue);
    EXPECT_EQ(large.at(1100, y), kBlue & 0x00FFFFFF) << "a clear pixel takes its neighbour's colour";
    // The colour spreads by one pixel only; the next one is wholly zero.
    EXPECT_EQ(large.at(1101, y), 0u);
  }
  for (std::size_t level = 1; level < picture::kLevels; ++level) {
    const Picture half(out_ / "large.png", level);
    // Each level halves the sides and rounds up: 1200 gives 1201 >> 1 = 600 at level 1, and a side
    // of 5 would give 3.
    EXPECT_EQ(half.width(), (1200 + (1 << level) - 1) >> level) << level;
    EXPECT_EQ(half.at(0, 0), 0x99ff0000) << level;
  }
  const Picture small(out_ / "small.png", 1);
  EXPECT_EQ(small.width(), 10);
  // The blue starts at column 10 of 20, so at column 5 of the half. Column 4 is clear but carries
  // the blue, which shows that the smaller levels get their edge colours as well.
  EXPECT_EQ(small.at(4, 0), kBlue & 0x00FFFFFF);
  EXPECT_EQ(small.at(5, 0), kBlue);
}

TEST_F(Bake, ASheetsPlistSaysWhereEachFrameIs) {
  // The ending .sheet on the folder is what turns the same family into one texture with a plist.
  writeFamily("pictures/dots.sheet");
  ASSERT_THAT(rebake(), ElementsAre("dots.plist", "dots.png"));

  const Picture texture(out_ / "dots.png");
  const SheetFrames sheet = framesOf(out_ / "dots.plist");
  EXPECT_EQ(sheet.texture, "dots.png");
  ASSERT_EQ(sheet.frames.size(), 2u);
  for (const auto& [name, width, color] : {std::tuple{"red.png", 12, kRed}, {"blue.png", 20, kBlue}}) {
    const auto [x, y, w, h] = sheet.frames.at(name);
    EXPECT_EQ(w, width);
    EXPECT_EQ(texture.at(x, y), color);
    // Opposite corners of the box together show that it neither starts too early nor ends too
    // late.
    EXPECT_EQ(texture.at(x + w - 1, y + h - 1), color);
    // Only alpha is looked at, because a clear pixel may still carry the colour of a neighbour.
    // Joining the two pixels with | demands that both be clear.
    EXPECT_EQ((texture.at(x + w + 1, y) | texture.at(x, y + h + 1)) >> 24, 0u) << "clear padding";
  }
}

// A sheet too large for one texture goes to the renderer in strips of rows, and a frame that crossed from one into
// the next would be drawn in pieces: each lies inside one strip, unless it is taller than any strip can be, which the
// bake says and bakes all the same. Whatever the sheet's size, its frames lie inside it, apart, and at their own sides.
TEST_F(Bake, EachFrameOfASheetLiesInsideOneStripOfItsTexture) {
  struct Case {
    std::string sheet;
    std::vector<std::array<int, 2>> sides;  // Of frames f000.png, f001.png, ...
    std::int64_t most = 0;                  // Pixels: the sheet no more than a tenth above the roughly square one.
    // The default lets a case that expects no such frame leave this out.
    std::set<std::string> tooTall{};
  };
  std::vector<std::array<int, 2>> small;
  // A fixed pattern, so every run packs the same frames: widths from 40 to 119, heights from 30 to
  // 119. Frame 3 is 40 + 111 % 80 = 71 wide and 30 + 159 % 90 = 99 high. The pair of sides would
  // first repeat after 720 frames, so no two of the 300 are alike.
  for (int i = 0; i < 300; ++i) small.push_back({40 + i * 37 % 80, 30 + i * 53 % 90});
  std::vector<std::array<int, 2>> halloween{{640, 1136}};
  halloween.insert(halloween.end(), 6, {320, 568});
  const std::vector<Case> cases{
      {"one", {{120, 80}, {60, 120}, {200, 40}, {50, 50}, {90, 80}}, 204 * 248},
      {"tall", halloween, 1357 * 1710},
      {"small", small, 1368 * 1464},
      {"tooTall", {{1100, 1000}, {300, 300}}, 1104 * 1306, {"f000.png"}},
  };
  // All the sheets are written first and baked in one run, so the log read further down covers
  // them all.
  for (const auto& c : cases) {
    write("pictures/" + c.sheet + ".sheet/frames.template.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="{{w}}" height="{{h}}">)"
          R"(<rect width="{{w}}" height="{{h}}" fill="red"/></svg>)");
    std::string table = "file\tw\th\n";
    for (std::size_t i = 0; i < c.sides.size(); ++i) {
      // Three digits keep the number at a fixed place in the name. The checks below read it back:
      // "f007.png" leads to sides[7].
      table += fmt::format("f{:03}.png\t{}\t{}\n", i, c.sides[i][0], c.sides[i][1]);
    }
    write("pictures/" + c.sheet + ".sheet/frames.tsv", table);
  }
  ASSERT_TRUE(bake()) << log();

  for (const auto& [sheet, sides, most, tooTall] : cases) {
    SCOPED_TRACE(sheet);
    const Picture texture(out_ / (sheet + ".png"));
    // Binding a reference to a member of the temporary keeps the whole temporary alive, so the map
    // stays valid to the end of the loop body.
    const auto& frames = framesOf(out_ / (sheet + ".plist")).frames;
    ASSERT_EQ(frames.size(), sides.size());
    // For the first sheet the limit is 204 * 248 = 50592 pixels, plus a tenth: 55651.
    EXPECT_LE(std::int64_t{texture.width()} * texture.height(), most * 11 / 10)
        << texture.width() << " x " << texture.height();
    for (auto one = frames.begin(); one != frames.end(); ++one) {
      const auto& [name, box] = *one;
      EXPECT_EQ(box.w, sides[std::stoul(name.substr(1, 3))][0]) << name;
      EXPECT_EQ(box.h, sides[std::stoul(name.substr(1, 3))][1]) << name;
      EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.w <= texture.width() && box.y + box.h <= texture.height())
          << name;
      // Starting after the current frame compares each pair once, and no frame with itself.
      for (auto other = std::next(one); other != frames.end(); ++other) {
        const picture::Box& b = other->second;
        // Two boxes are apart if one ends where the other begins, or before, along either axis.
        // Frames that merely touch pass.
        EXPECT_TRUE(box.x + box.w <= b.x || b.x + b.w <= box.x || box.y + box.h <= b.y || b.y + b.h <= box.y)
            << name << " and " << other->first << " overlap";
      }
    }
    // An exact match: no other frame may cross, and a frame named as too tall must really do so.
    EXPECT_EQ(crossing(frames, texture.width(), texture.height()), tooTall);
    for (const std::string& name : tooTall) EXPECT_THAT(log(), HasSubstr(sheet + ".sheet: warning: " + name));
  }
}

TEST_F(Bake, RedoesOnlyWhatChangedAndRemovesOnlyItsOwnLeftovers) {
  // Only the second sound depends on the pitch, so changing it must leave a.wav alone though both
  // come from one source.
  const auto beeps = [](int hertz) {
    return fmt::format("sound a.wav length=0.1\n sine\nsound b.mp3 length=0.1\n sine pitch={}\n", hertz);
  };
  writeFamily("pictures");
  write("sounds/beeps.sounds", beeps(300));
  write("songs/tune.song", "C4 | D4");
  EXPECT_THAT(rebake(), ElementsAre("a.wav", "b.mp3", "blue.png", "red.png", "tune.plist"));
  EXPECT_THAT(rebake(), IsEmpty());

  // Only the red row includes this part, so blue.png must not be written again.
  write("pictures/paints/red.part.svg", fill("pink"));
  write("sounds/beeps.sounds", beeps(400));
  // The source is unchanged here, which shows that a missing output is enough to have it made
  // again.
  fs::remove(out_ / "tune.plist");
  EXPECT_THAT(rebake(), ElementsAre("b.mp3", "red.png", "tune.plist"));

  // Written after the last bake, yet not counted below, because rebake() first dates every file in
  // the folder back.
  std::ofstream(out_ / "notes.txt") << "not the bake's";
  // Without the table the template and its parts make no picture, so red.png is a leftover of the
  // bake's own and has to go.
  fs::remove(sources_ / "pictures/dots.tsv");
  EXPECT_THAT(rebake(), IsEmpty());
  EXPECT_FALSE(fs::exists(out_ / "red.png"));
  EXPECT_TRUE(fs::exists(out_ / "notes.txt"));
}

TEST_F(Bake, ABadSourceFailsByNameUntilItIsMended) {
  struct Case {
    std::string source;
    std::string text;
    std::string complaint;
  };
  const std::vector<Case> cases{
      {"pictures/torn.svg", "<svg><g></svg>", "XML"},
      {"pictures/sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)", "width and a height"},
      {"pictures/unfilled.svg", svg("{{size}}", ""), "\"size\""},
      {"pictures/lonely.svg", svg("5", "{{> absent.part.svg}}"), "absent.part.svg"},
      {"pictures/loop.svg", svg("5", "{{> loop.svg}}"), "itself"},
      {"pictures/short.tsv", "file\tsize\na.png\n", "line 2"},
      {"pictures/more/good.svg", svg("5", ""), "also made by"},
      {"particles/typo.plist", plist("<key>sped</key><real>1</real>"), "sped"},
      {"particles/bare.plist", plist("<key>textureFileName</key><string>absent.png</string>"), "absent.png"},
      {"sounds/typo.sounds", "sound a.wav length=1\n\n sine pich=C4", "line 3: unknown word \"pich\""},
      {"sounds/mute.sounds", "sound a.wav length=1", "silent"},
      {"sounds/astray.sounds", "sound ../a.wav length=1\n sine", "plain file name"},
      {"songs/sharp.song", "C4 F#4", "F#4"},
  };
  // Stays in place through all the cases, to show that one bad source does not keep the others
  // from being baked.
  write("pictures/good.svg", svg("5", ""));
  for (const auto& [source, text, complaint] : cases) {
    SCOPED_TRACE(source);
    write(source, text);
    EXPECT_FALSE(bake());
    EXPECT_FALSE(bake()) << "a failure must not pass for up to date";
    EXPECT_THAT(log(), AllOf(HasSubstr(source), HasSubstr(complaint)));
    EXPECT_TRUE(fs::exists(out_ / "good.png"));
    // Each bad source goes before the next is written, so a failure can only come from the current
    // case, and the last bake finds nothing wrong.
    fs::remove(sources_ / source);
  }
  EXPECT_TRUE(bake()) << log();
}

// What the game draws: no frame of its sheets needs to be drawn in pieces.
TEST(BakedSheets, EachFrameLiesInsideOneStripOfItsPicture) {
  // Counts the sheets that really are split. Without it the test would also pass if none were,
  // having proved nothing about crossing.
  int inStrips = 0;
  for (const auto& file : fs::directory_iterator(TESSALY_ASSET_DIR)) {
    if (file.path().extension() != ".plist") continue;
    const SheetFrames sheet = framesOf(file.path());
    // Plists that describe something other than a sheet come back from framesOf without frames.
    if (sheet.frames.empty()) continue;
    SCOPED_TRACE(sheet.texture);
    const PictureLook look = lookAtPicture(fs::path(TESSALY_ASSET_DIR) / sheet.texture);
    ASSERT_TRUE(look.size) << look.refusal;
    const auto width = static_cast<int>(look.size->pixels.width);
    const auto height = static_cast<int>(look.size->pixels.height);
    EXPECT_THAT(crossing(sheet.frames, width, height), IsEmpty());
    // The comparison adds 1 for a sheet of several strips and 0 for the rest.
    inStrips += picture::stripsOf(width, height).count > 1;
  }
  EXPECT_GT(inStrips, 0) << "the largest sheets go to the renderer in strips";
}

}  // namespace
}  // namespace tessaly
