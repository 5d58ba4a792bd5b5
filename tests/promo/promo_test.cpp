/*
 * Drives the promotion popup from end to end against a real HTTP server on loopback and a scratch
 * data folder. A test sets what the server gives, starts a Game, mostly through relaunch, and then
 * looks at the requests that arrived, the picture on screen, the files left behind and the stored
 * curImgId. The data folder lasts as long as the test, so settings and downloaded pictures pass
 * from one launch to the next. The server answers on other threads, so its record of requests is
 * kept under a mutex.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "drive/game.h"
#include "engine/content/assets.h"
#include "engine/scene/director.h"
#include "platform/curl/curl_client.h"
#include "platform/desktop/asset_folder.h"
#include "platform/desktop/folder_lock.h"
#include "platform/headless/scratch_folder.h"
#include "promo/md5.h"
#include "support/jpeg.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

// The digests of "1001secret" and "1000secret", by md5sum.
const std::string kListBody = "reqestId=1001&phonemodel=12345&sig=207c8d5ccf58a9c1ec7aee2ace519ad1";
const std::string kPictureFields = "reqestId=1000&phonemodel=12345&sig=d7b0033bc9a211815d8bedfecb95493d";

/// How far this process's memory has grown, at its peak, since this was made.
class MemoryGrowth {
 public:
  // Writing 5 to clear_refs resets the kernel's peak, VmHWM, to the present resident size, so a
  // peak left by an earlier test is not counted.
  MemoryGrowth() : start_(read("VmRSS:")) { std::ofstream("/proc/self/clear_refs") << "5"; }

  long megabytes() const { return (read("VmHWM:") - start_) / 1024; }

 private:
  static long read(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with(field)) return std::stol(line.substr(field.size()));
    }
    throw std::runtime_error("no " + std::string(field));
  }

  long start_;
};

std::string contentsOf(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

/// A promotion server on loopback. Any POST is answered with `list`, and "/picture" with `picture`.
class Server {
 public:
  // The port is bound before the thread starts, so url() holds from the outset. The handlers read
  // list, picture and redirect when a request comes, so a test can change them later.
  Server() : port_(server_.bind_to_any_port("127.0.0.1")) {
    server_.Post(".*", [this](const auto& request, auto& response) { answer(request, response, list); });
    server_.Get("/picture", [this](const auto& request, auto& response) { answer(request, response, picture); });
    server_.Get("/redirect", [this](const auto& /*request*/, auto& response) { response.set_redirect(redirect); });
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  // A handler held in answer() has to be woken first, or joining the server's thread would wait
  // for it forever. thread_ is the last member and so the first destroyed: it joins while the
  // server and the mutex still exist.
  ~Server() {
    ending_ = true;
    ending_.notify_all();
    server_.stop();
  }

  std::string url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

  /// All since the last call.
  std::vector<std::string> requests() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(requests_, {});
  }

  std::string list;
  std::string picture;
  std::string redirect;
  int status = 200;
  bool hangs = false;  ///< Until the server goes.

 private:
  void answer(const httplib::Request& request, httplib::Response& response, const std::string& body) {
    {
      const std::scoped_lock lock(mutex_);
      // Recorded before any hang, and the lock is let go before the wait, so a test can see a
      // request whose answer is held back. A GET has no body, hence the blank that ends its
      // record.
      requests_.push_back(fmt::format("{} {} {}", request.method, request.target, request.body));
    }
    if (hangs) ending_.wait(false);
    response.status = status;
    response.set_content(body, "application/octet-stream");
  }

  httplib::Server server_;
  int port_;
  std::mutex mutex_;
  std::vector<std::string> requests_;
  std::atomic<bool> ending_;
  std::jthread thread_;
};

class Promo : public testing::Test {
 protected:
  Promo() {
    server.picture = contentsOf(findAssetFolder() / "numBg.png");
    serve({entry("upload/a.png")});
  }

  // imgName goes into the JSON unescaped, so a test can send a JSON escape or a broken byte
  // through it. Doubled braces are fmt's way to write one.
  std::string entry(std::string_view imgName, std::string_view appName = "other", std::string_view link = "") const {
    return fmt::format(R"({{"id":"1","imgName":"{}","clickTimes":"0","appName":"{}","priority":"1","link_android":"",)"
                       R"("link_ios":"","downFileLink":"{}"}})",
                       imgName, appName, link.empty() ? server.url("/picture") : link);
  }
  void serve(const std::vector<std::string>& entries) {
    server.list = fmt::format(R"({{"ret":0,"msg":[{}]}})", fmt::join(entries, ","));
  }

  /// Starts the program anew on the same data folder, runs the trigger and gives it a second.
  Game& relaunch(const SettingValues& stored = {{"isFirstPlaying", false}}, ScreenId screen = ScreenId::Classic) {
    game.emplace(stored, options);
    game->open(screen);
    game->promo();
    game->wait(1s);
    return *game;
  }

  /// Empty without a popup.
  std::string promoted() const {
    if (!game->shows("buttonNo.png")) return "";
    const std::vector<NodeView> views = game->onScreen();
    // The popup's picture is taken as the third node from the end, so a change to the popup's last
    // nodes changes what is read here. at() and value() throw if nothing fits.
    return views.at(views.size() - 3).picture.value();
  }

  /// Those in and beside the data folder, but for the settings and the lock.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    // The walk starts one level above the data folder, so a file that climbed out by "../" is
    // found too.
    for (const auto& file : fs::recursive_directory_iterator(scratch.path())) {
      const std::string name = file.path().filename();
      if (file.is_regular_file() && !name.starts_with("settings") && name != FolderLock::kFileName)
        names.push_back(name);
    }
    return names;
  }

  bool isFrozen() const { return !game->context().director.scene()->isRunning(); }

  // The order matters: options takes its folder from scratch and its addresses from server, and
  // game, declared last, is destroyed while both still exist.
  ScratchFolder scratch;
  Server server;
  GameOptions options{.dataFolder = scratch.path() / "data",
                      .promoServers = {server.url("/primary"), server.url("/fallback"), "secret"}};
  std::optional<Game> game;
};

TEST_F(Promo, AsksForTheListThenThePictureAndShowsItOncePerLaunch) {
  options.language = Language::Chinese;
  // Asked for and kept as banner_cn.big.png: the folder is dropped, and the language goes before
  // the first dot, not the last.
  serve({entry("upload/banner.big.png")});
  relaunch();
  EXPECT_THAT(server.requests(), ElementsAre("POST /primary " + kListBody,
                                             "GET /picture?filename=banner_cn.big.png&" + kPictureFields + " "));
  EXPECT_EQ(promoted(), "banner_cn.big.png");
  EXPECT_EQ(contentsOf(scratch.path() / "data/banner_cn.big.png"), server.picture);

  game->promo();
  game->wait(1s);
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Promo, SendsNothingUnaskedOnAFirstLaunchOrWithoutTheKey) {
  game.emplace(SettingValues{}, options).launch();
  game->wait(10s);
  EXPECT_EQ(relaunch({}).stored<bool>("isFirstPlaying"), false);
  game->promo();
  game->tick();
  options.promoServers.signingKey = "";
  relaunch();
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Promo, EntriesTakeTurnsSkippingThisGameAndStartAfreshEachDay) {
  serve({entry("a.png"), entry("own.png", "com.Corvane.Morvane"), entry("c.png")});
  std::vector<std::string> shown;
  for (int launch = 0; launch < 6; ++launch) {
    // Launch 4 finds a.png already on disk and so uses up its turn. Launch 5 would show c.png, but
    // the added day brings back the first entry.
    if (launch == 5) options.time += 24 * 60 * 60;
    relaunch();
    shown.push_back(promoted());
  }
  // A picture that had to be downloaded keeps its turn.
  EXPECT_THAT(shown, ElementsAre("a_en.png", "a_en.png", "c_en.png", "c_en.png", "a_en.png", "a_en.png"));
  EXPECT_EQ(game->stored<int>("curImgId"), 0);

  for (const int damaged : {-7, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    relaunch({{"curImgId", damaged}});
    EXPECT_EQ(promoted(), "a_en.png");
  }
}

TEST_F(Promo, AFailedAnswerIsRepeatedTenTimesThenTenTimesToTheFallback) {
  std::vector<std::string> expected(11, "POST /primary " + kListBody);
  // resize fills only the new places: 11 requests to the primary, the first try and ten repeats,
  // are followed by 10 to the fallback.
  expected.resize(21, "POST /fallback " + kListBody);
  // A ret other than the number 0, a msg that is no array, text that is no object and text after
  // its end all count as failed. The length 12 keeps the NUL and the x behind the ten characters
  // of a good list. 200'000 brackets would exhaust the stack of a parser that recurses without
  // limit, and the last number's 1001 decimals push its exponent, -2147483639 - 1001, below the
  // smallest int.
  for (const std::string& list : std::vector<std::string>{
           R"({"ret":1,"msg":[]})", R"({"ret":"0","msg":[]})", R"({"ret":0.5,"msg":[]})", R"({"ret":0,"msg":{}})", "",
           "[]", R"({"msg":[]} x)", std::string("{\"msg\":[]}\0x", 12), std::string(200'000, '['),
           R"({"ret":0.)" + std::string(1000, '0') + R"(1e-2147483639,"msg":[]})"}) {
    SCOPED_TRACE(list.substr(0, 40));
    server.list = list;
    relaunch();
    EXPECT_THAT(server.requests(), ElementsAreArray(expected));
  }
}

TEST_F(Promo, AnEmptyListOrAFailedTransferIsNotRepeated) {
  // replace swaps characters 6 to 8, the quoted "1" of the id, for a bare number, which makes that
  // entry unusable too. A list without ret is still a good answer, so one request is enough.
  server.list = R"({"msg":[1,null,[],{"imgName":"a.png"},)" + entry("a.png").replace(6, 3, "1") + "]}";
  EXPECT_EQ(relaunch().stored<int>("curImgId"), -1);
  EXPECT_THAT(server.requests(), SizeIs(1));
  server.status = 500;
  relaunch();
  EXPECT_THAT(server.requests(), SizeIs(1));
}

TEST_F(Promo, AHostileEntryLeavesNoFileNoPopupAndARunningScene) {
  const std::string good = server.picture;
  const ScratchFolder elsewhere;
  std::ofstream(elsewhere.path() / "private.png") << good;
  const std::string local = "file://" + (elsewhere.path() / "private.png").string();
  server.redirect = local;
  // Keeps the first 60 bytes and the last 12, the length of a PNG's closing chunk, so a look at
  // either end alone would not tell that the middle is broken.
  const std::string scrambled = good.substr(0, 60) + std::string(2000, 'x') + good.substr(good.size() - 12);

  // The names climb out of the folder, hold a NUL or are no valid UTF-8; the links lead to a local
  // file, directly or by redirect; the last picture's padding alone fills the transfer limit.
  for (const auto& [each, picture] : std::vector<std::pair<std::string, std::string>>{
           {entry("up/../escape.png"), good},
           {entry("a.png/../../escape.png"), good},
           {entry("a.png\\u0000b"), good},
           {entry("a\xFF.png"), good},
           {entry("a\\udc80.png"), good},
           {entry("a.png", "other", local), good},
           {entry("a.png", "other", server.url("/redirect")), good},
           {entry("a.png"), good.substr(0, 1023)},
           {entry("a.png"), std::string(2000, 'x')},
           {entry("a.png"), scrambled},
           {entry("a.png"), good + std::string(TransferLimits().bytes, '\0') + good},
       }) {
    SCOPED_TRACE(fmt::format("{} with {} bytes", each, picture.size()));
    serve({each});
    server.picture = picture;
    EXPECT_EQ(relaunch().stored<int>("curImgId"), -1);
    EXPECT_EQ(promoted(), "");
    EXPECT_THAT(files(), IsEmpty());
    EXPECT_FALSE(isFrozen());
  }

  server.picture = good;
  server.redirect = "/picture";
  serve({entry("a.png", "other", server.url("/redirect"))});
  relaunch();
  EXPECT_EQ(promoted(), "a_en.png") << "a redirect within http is followed";
}

TEST_F(Promo, APictureBombIsNeitherDecodedNorKept) {
  server.picture = jpeg::bomb();
  game.emplace(SettingValues{{"isFirstPlaying", false}}, options);
  game->open(ScreenId::Classic);
  // Made after the screen is open, so its pictures are not counted. relaunch would not do here, as
  // the ticks are timed one by one.
  const MemoryGrowth growth;
  game->promo();
  Seconds longestTick{};
  for (int tick = 0; tick < 60; ++tick) {
    const Seconds before = game->busyTime();
    game->tick();
    longestTick = std::max(longestTick, game->busyTime() - before);
  }
  EXPECT_THAT(server.requests(), SizeIs(2));
  EXPECT_LT(longestTick, 1s);
  EXPECT_LT(growth.megabytes(), 100);
  EXPECT_EQ(promoted(), "");
  EXPECT_THAT(files(), IsEmpty());
}

TEST_F(Promo, APictureFetchedAgainAfterABrokenOneIsShown) {
  const std::string good = server.picture;
  const std::string other = contentsOf(findAssetFolder() / "buttonNo.png");
  // Made from another picture whose start, and with it a PNG's stated size, is kept. The size
  // check at the end thus fails if anything of the broken one is reused under the same name.
  server.picture = other.substr(0, 60) + std::string(2000, 'x') + other.substr(other.size() - 12);
  relaunch();
  server.picture = good;
  game->promo();
  game->wait(1s);
  ASSERT_EQ(promoted(), "a_en.png");
  EXPECT_EQ(game->find("a_en.png")->size, game->context().assets.picture("numBg.png").source.size);
}

TEST_F(Promo, NoStaysWithinReachOfAPictureLargerThanTheWindow) {
  server.picture = jpeg::grey(2048, 2048);
  relaunch().press("buttonNo.png");
  game->wait(1s);
  EXPECT_FALSE(isFrozen());
}

TEST_F(Promo, AFailedWriteLeavesNoPicture) {
  // Creates the data folder for the link below and, as a first launch, sends nothing, so the two
  // requests counted belong to the next one.
  relaunch({});
  fs::create_symlink("/dev/full", scratch.path() / "data/download.part");
  relaunch();
  EXPECT_THAT(server.requests(), SizeIs(2));
  // symlink_status does not follow links, so even the link itself, renamed to the picture's name,
  // would be noticed.
  EXPECT_FALSE(fs::exists(fs::symlink_status(scratch.path() / "data/a_en.png")));
  EXPECT_EQ(promoted(), "");
}

TEST_F(Promo, OnlyNoClosesThePopupAndTheBannerReturnsExceptOverTheShop) {
  for (const ScreenId screen : {ScreenId::Classic, ScreenId::Shop}) {
    EXPECT_THAT(relaunch({{"isFirstPlaying", false}}, screen).events().host, Contains(HostCall{"hideAds"}));
    game->press("buttonYes.png");
    game->tap({80, 400});
    game->wait(1s);
    EXPECT_THAT(game->events().sounds, IsEmpty());
    EXPECT_TRUE(isFrozen());

    game->press("buttonNo.png");
    game->tick(10);
    game->press("buttonNo.png");
    game->tick(20);
    EXPECT_EQ(std::ranges::count(game->events().host, HostCall{"showAds"}), screen == ScreenId::Classic);
    EXPECT_FALSE(isFrozen());
    game->wait(1s);
    EXPECT_EQ(promoted(), "");
  }
}

TEST_F(Promo, ThePopupWaitsForAChangeOfSceneAndGoesWithItsScene) {
  // This launch only leaves isFirstPlaying false in the data folder. The Game after it is given no
  // settings and would otherwise count as a first launch.
  relaunch({});
  game.emplace(SettingValues{}, options).open(ScreenId::Classic);
  game->promo();
  game->context().director.replace(ScreenId::Shop, {Transition::Style::FromRight, 0.4s});
  game->wait(1s);
  EXPECT_EQ(game->screen(), ScreenId::Shop);
  EXPECT_EQ(promoted(), "a_en.png");

  game->press("buttonNo.png");
  game->open(ScreenId::Classic);
  game->wait(1s);
  EXPECT_FALSE(isFrozen());
}

TEST_F(Promo, ASilentServerNeitherHoldsUpQuittingNorOutlastsTheTimeLimit) {
  server.hangs = true;
  options.patience = 0ms;
  relaunch();
  while (server.requests().empty()) std::this_thread::yield();
  // The clock starts once the request has reached the server, so game.reset() is timed with a
  // transfer truly hanging.
  const auto start = std::chrono::steady_clock::now();
  game.reset();
  CurlClient hasty({.time = 50ms});
  EXPECT_EQ(hasty.send({server.url("/picture")}).get(), std::nullopt);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST(Md5, GivesTheDigestsOfRfc1321) {
  const std::string digits = "1234567890123456789012345678901234567890";
  EXPECT_EQ(MD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(MD5("a"), "0cc175b9c0f1b6a831c399e269772661");
  EXPECT_EQ(MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(MD5("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
  EXPECT_EQ(MD5("abcdefghijklmnopqrstuvwxyz"), "c3fcd3d76192e4007dfb496cca67e13b");
  // These 62 bytes fit one 64-byte block, but not with the 9 bytes that padding needs at least, so
  // a second block follows. The 80 digits below fill more than one block by themselves.
  EXPECT_EQ(MD5("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"), "d174ab98d277d9f5a5611c2c9f419d9f");
  EXPECT_EQ(MD5(digits + digits), "57edf4a22be3c955ac49da2e2107b67a");
}

}  // namespace
}  // namespace tessaly
