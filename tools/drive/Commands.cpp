#include "drive/Commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "base/Files.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/components/ComponentAttribute.h"
#include "data/records/unit/AvatarInfo.h"
#include "drive/Fights.h"
#include "drive/Gestures.h"
#include "drive/Monkey.h"
#include "drive/SaveCommands.h"
#include "drive/Sight.h"
#include "drive/VirtualGame.h"
#include "engine/render/Art.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "kit/widgets/text/TextBlock.h"
#include "ui/framework/UIManager.h"

namespace drive {
namespace {

using engine::Vec2;

// How long a command waits for a screen to finish sliding in or fading out.
constexpr float kPatienceSeconds = 2;
constexpr float kStillWithinPixels = 1;
constexpr float kUntilSeconds = 30;

[[noreturn]] void Fail(const std::string& reason) {
    throw std::runtime_error(reason);
}

std::optional<Vec2> AsPoint(const std::string& target) {
    const std::vector<std::string> parts = base::Split(target, ',');
    if (parts.size() != 2) return std::nullopt;
    const std::optional<float> x = base::ParseFloat(parts[0]);
    const std::optional<float> y = base::ParseFloat(parts[1]);
    return x && y ? std::optional(FlipY({*x, *y})) : std::nullopt;
}

Sighting AwaitSight(VirtualGame& game, const std::string& target, float seconds = kPatienceSeconds) {
    if (!game.WaitFor([&] { return !LookFor(target).empty(); }, seconds)) Fail(target + " does not show");
    return LookFor(target).front();
}

std::optional<Vec2> FirstPressPoint(const std::string& target) {
    for (const Sighting& match : LookFor(target)) {
        if (const std::optional<Vec2> point = PressPoint(match)) return point;
    }
    return std::nullopt;
}

Vec2 AwaitPressPoint(VirtualGame& game, const std::string& target) {
    if (const std::optional<Vec2> point = AsPoint(target)) return *point;
    // Like a player, it waits for the target to hold still, or the release would miss it.
    std::optional<Vec2> point;
    const auto holdsStill = [&] {
        const std::optional<Vec2> before = std::exchange(point, FirstPressPoint(target));
        return before && point && engine::Distance(*before, *point) < kStillWithinPixels;
    };
    game.WaitFor(holdsStill, kPatienceSeconds);
    if (point) return *point;
    const engine::SceneObject* cover = ReceiverAt(AwaitSight(game, target, 0).area.Center());
    Fail(cover ? fmt::format("{} is covered by {}", target, cover->Path()) : target + " takes no input");
}

// Where a drag may end: the place need not take input.
Vec2 AwaitPlace(VirtualGame& game, const std::string& target) {
    const std::optional<Vec2> point = AsPoint(target);
    return point ? *point : AwaitSight(game, target).area.Center();
}

// "*" in the pattern stands for any text.
bool Matches(std::string_view text, std::string_view pattern) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return text == pattern;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    for (size_t start = star; start <= text.size(); ++start) {
        if (Matches(text.substr(start), pattern.substr(star + 1))) return true;
    }
    return false;
}

std::vector<std::string> TextsAt(const std::string& target) {
    std::vector<std::string> texts;
    for (const Sighting& match : LookFor(target)) {
        for (const std::string& text : TextsOf(*match.node))
            texts.push_back(base::Replace(text, "\n", "\\n"));
    }
    return texts;
}

// Waits for a target to show, with the text if the line goes on to give one.
void AwaitText(VirtualGame& game, const std::string& target, Words& words, float seconds) {
    AwaitSight(game, target, seconds);
    if (words.AtEnd()) return;
    const std::string pattern = words.Rest();
    const auto matches = [&](const std::string& text) { return Matches(text, pattern); };
    if (game.WaitFor([&] { return std::ranges::any_of(TextsAt(target), matches); }, seconds)) return;
    Fail(fmt::format("{} reads \"{}\"", target, base::Join(TextsAt(target), "\", \"")));
}

void DoClick(VirtualGame& game, Words& words) {
    Click(game, AwaitPressPoint(game, words.Word()));
}

void DoHold(VirtualGame& game, Words& words) {
    const Vec2 point = AwaitPressPoint(game, words.Word());
    Click(game, point, words.Number());
}

void DoDrag(VirtualGame& game, Words& words) {
    const Vec2 from = AwaitPressPoint(game, words.Word());
    Drag(game, from, AwaitPlace(game, words.Word()));
}

void DoWheel(VirtualGame& game, Words& words) {
    const Vec2 point = AwaitPlace(game, words.Word());
    TurnWheel(game, point, words.Number());
}

void DoType(VirtualGame& game, Words& words) {
    Type(game, words.Rest());
}

void DoKey(VirtualGame& game, Words& words) {
    const std::string name = words.Word();
    const std::optional<engine::Key> key = engine::KeyNamed(name);
    if (!key) Fail("there is no key " + name);
    PressKey(game, *key);
}

void DoMonkey(VirtualGame& game, Words& words) {
    // With the frame in the seed, a second monkey does not repeat the first.
    Monkey(game, game.Seed() + engine::Time::FrameCount()).Play(base::RoundToInt(words.Number()));
}

void DoWait(VirtualGame& game, Words& words) {
    game.Wait(words.Number());
}

void DoUntil(VirtualGame& game, Words& words) {
    const std::string target = words.Word();
    AwaitText(game, target, words, words.AtEnd() ? kUntilSeconds : words.Number());
}

void DoExpect(VirtualGame& game, Words& words) {
    AwaitText(game, words.Word(), words, 0);
}

void DoAbsent(VirtualGame& game, Words& words) {
    const std::string target = words.Word();
    const float seconds = words.AtEnd() ? 0 : words.Number();
    if (!game.WaitFor([&] { return LookFor(target).empty(); }, seconds))
        Fail(LookFor(target).front().node->Path() + " shows");
}

void DoCovered(VirtualGame& game, Words& words) {
    const std::string target = words.Word();
    AwaitSight(game, target, 0);
    if (FirstPressPoint(target)) Fail(target + " can be clicked");
}

void DoPicture(VirtualGame& game, Words& words) {
    const std::string target = words.Word();
    const auto sprite = AwaitSight(game, target, 0).node->GetComponent<kit::Sprite>();
    if (!sprite) Fail(target + " is no sprite");
    // A form ("logo.cht") is the picture that the sprite draws while the language that writes it is set.
    const std::string wanted = words.Word();
    if (sprite->SpriteName() != wanted && sprite->Picture() != engine::Art::FindSprite(wanted))
        Fail(fmt::format("{} shows {}, not {}", target, sprite->SpriteName(), wanted));
}

// A measure of an area as a script writes it: "*" for any, "N" for N within a pixel, or "LOW..HIGH".
bool Measures(float value, const std::string& wanted) {
    constexpr float kWithinPixels = 1;
    if (wanted == "*") return true;
    const std::vector<std::string> bounds = base::Split(wanted, "..");
    const std::optional<float> low = base::ParseFloat(bounds.front());
    const std::optional<float> high = base::ParseFloat(bounds.back());
    if (bounds.size() > 2 || !low || !high) Fail(wanted + " is not a measure");
    if (bounds.size() == 1) return std::abs(value - *low) <= kWithinPixels;
    return value >= *low && value <= *high;
}

// The rectangle that `tree` prints: the top left corner and the size.
std::string AreaText(const Sighting& seen) {
    const Vec2 corner = FlipY({seen.area.x, seen.area.Max().y});
    return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", corner.x, corner.y, seen.area.width, seen.area.height);
}

void DoArea(VirtualGame& game, Words& words) {
    const std::string target = words.Word();
    const Sighting seen = AwaitSight(game, target, 0);
    const Vec2 corner = FlipY({seen.area.x, seen.area.Max().y});
    for (const float value : {corner.x, corner.y, seen.area.width, seen.area.height}) {
        if (!Measures(value, words.Word())) Fail(fmt::format("{} is at {}", target, AreaText(seen)));
    }
}

// Areas overlap when they share more than an edge; a point overlaps the area that holds it.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    if (a.Empty() || b.Empty()) return a.Empty() ? b.Contains(a.Min()) : a.Contains(b.Min());
    return !a.Intersection(b).Empty();
}

// No two of the target's sightings overlap; or, given two targets, none of the first overlaps the second.
void DoApart(VirtualGame& game, Words& words) {
    const std::string first = words.Word();
    const std::string second = words.AtEnd() ? first : words.Word();
    game.Wait(0);
    const std::vector<Sighting> firsts = LookFor(first);
    const std::vector<Sighting> seconds = first == second ? firsts : LookFor(second);
    if (firsts.empty() || seconds.empty()) Fail((firsts.empty() ? first : second) + " does not show");
    for (size_t i = 0; i < firsts.size(); ++i) {
        for (size_t j = first == second ? i + 1 : 0; j < seconds.size(); ++j) {
            if (!Overlap(firsts[i].area, seconds[j].area)) continue;
            Fail(fmt::format("{} at {} overlaps {} at {}", firsts[i].node->Path(), AreaText(firsts[i]),
                             seconds[j].node->Path(), AreaText(seconds[j])));
        }
    }
}

// The first living unit of that card on the field has the attribute at that value, to a hundredth.
void DoFighter(VirtualGame& game, Words& words) {
    constexpr float kWithin = 0.01f;
    game.Wait(0);
    const std::string card = words.Word();
    const std::string attr = words.Word();
    const float expected = words.Number();
    for (const auto& unit : Tavrin::AvatarManager::GetInstance().GetAvatarList()) {
        if (unit->IsDead() || unit->Data()->name() != card) continue;
        const float value = unit->GetAttrComponent()->GetAttr(attr);
        if (std::abs(value - expected) > kWithin) Fail(fmt::format("{} has {} {}", card, attr, value));
        return;
    }
    Fail("no " + card + " is on the field");
}

void DoPanels(VirtualGame& game, Words& words) {
    game.Wait(0);
    const std::string open = base::Join(Tavrin::UIManager::OpenPanels(), " ");
    if (!Matches(open, words.Rest())) Fail("the stack is " + open);
}

void DoTimeScale(VirtualGame&, Words& words) {
    if (engine::Time::Scale() != words.Number()) Fail(fmt::format("it is {}", engine::Time::Scale()));
}

void DoShot(VirtualGame& game, Words& words) {
    const std::string path = base::JoinPath(game.ShotFolder(), words.Word());
    fmt::print("{}: {} draw calls\n", path, game.SaveScreenshot(path));
}

void DoShots(VirtualGame& game, Words& words) {
    game.SetShotFolder(words.Word());
}

void PrintSighting(const Sighting& seen) {
    const engine::Rect& area = seen.area;
    const Vec2 corner = FlipY({area.x, area.Max().y});
    fmt::print("{} {:.0f},{:.0f}", seen.node->Path(), corner.x, corner.y);
    if (!area.Empty()) fmt::print(" {:.0f}x{:.0f}", area.width, area.height);
    if (seen.takesPointer) fmt::print("{}", PressPoint(seen) ? " [input]" : " [covered]");
    if (seen.text) fmt::print(" \"{}\"", base::Replace(*seen.text, "\n", "\\n"));
    fmt::print("\n");
}

// Every label that shows holds its whole text: none has lost words to its ellipsis or broken one in two.
void DoFits(VirtualGame& game, Words&) {
    game.Wait(0);
    std::vector<std::string> cut;
    std::vector<std::string> small;
    for (const Sighting& seen : Look()) {
        const auto label = seen.node->GetComponent<kit::Label>();
        if (!label || label->Text().empty()) continue;
        const std::string named =
            fmt::format("{} \"{}\"", seen.node->Path(), base::Replace(label->Text(), "\n", "\\n"));
        if (!label->Block().Whole()) cut.push_back(named);
        if (!label->Readable())
            small.push_back(
                fmt::format("{} at {:.1f}", named, label->Block().FontSize() * label->ShownScale()));
    }
    std::vector<std::string> faults;
    if (!cut.empty()) faults.push_back("these do not fit: " + base::Join(cut, ", "));
    if (!small.empty())
        faults.push_back(fmt::format("these show below {} pixels: {}", kit::Label::kReadableFontSize,
                                     base::Join(small, ", ")));
    if (!faults.empty()) Fail(base::Join(faults, "; "));
}

// Each label at or below the target shows its text at its own font size, none shrunk to fit its box.
void DoUnshrunk(VirtualGame& game, Words& words) {
    const std::string target = words.Word();
    game.Wait(0);
    const std::vector<Sighting> targets = LookFor(target);
    if (targets.empty()) Fail(target + " does not show");
    std::vector<std::string> shrunk;
    for (const Sighting& seen : Look()) {
        const auto label = seen.node->GetComponent<kit::Label>();
        if (!label || label->Text().empty() || label->Block().FontSize() >= label->fontSize) continue;
        const bool within = std::any_of(targets.begin(), targets.end(),
                                        [&](const Sighting& each) { return seen.node->IsWithin(each.node); });
        if (!within) continue;
        shrunk.push_back(fmt::format("{} \"{}\" at {} of {}", seen.node->Path(),
                                     base::Replace(label->Text(), "\n", "\\n"), label->Block().FontSize(),
                                     label->fontSize));
    }
    if (!shrunk.empty()) Fail("these are shrunk: " + base::Join(shrunk, ", "));
}

void DoTree(VirtualGame& game, Words& words) {
    game.Wait(0);
    const engine::SceneObject* top = words.AtEnd() ? nullptr : AwaitSight(game, words.Word(), 0).node;
    for (const Sighting& seen : Look()) {
        if (!top || seen.node->IsWithin(top)) PrintSighting(seen);
    }
}

void DoAllow(VirtualGame& game, Words& words) {
    game.Errors().Allow(words.Rest());
}

// Each text in turn holds a line logged since the last `logged`, after the line that held the text before.
void DoLogged(VirtualGame& game, Words& words) {
    game.Wait(0);
    const std::vector<std::string> lines = game.Errors().TakeLines();
    auto line = lines.begin();
    for (const std::string& text : base::Split(words.Rest(), '|')) {
        line =
            std::find_if(line, lines.end(), [&](const std::string& logged) { return Matches(logged, text); });
        if (line == lines.end()) Fail("nothing logged reads " + text);
        ++line;
    }
}

void DoLoad(VirtualGame& game, Words& words) {
    const std::string path = words.Word();
    engine::SceneObject* parent = nullptr;
    if (!words.AtEnd()) {
        const std::string name = words.Word();
        parent = engine::Scene::Get().Find(name);
        if (!parent) Fail("there is no object " + name);
    }
    game.Load(path, parent);
}

void DoContent(VirtualGame& game, Words& words) {
    game.AddContentRoot(words.Path());
}

void DoSet(VirtualGame& game, Words& words) {
    const std::string key = words.Word();
    game.SetSetting(key, words.Rest());
}

void DoNow(VirtualGame&, Words& words) {
    engine::Clock::Set(ParseTime(words.Rest()));
}

void DoSeed(VirtualGame& game, Words& words) {
    game.Wait(0);
    engine::Random::Seed(base::RoundToInt(words.Number()));
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The resident memory of this process, from the kernel's account of it.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // "VmRSS:   123456 kB"
        if (line.starts_with("VmRSS:")) {
            const std::string kilobytes = base::Trim(line.substr(line.find(':') + 1), " \tkB");
            if (const std::optional<double> count = base::ParseDouble(kilobytes)) return *count / 1024;
        }
    }
    Fail("the resident memory cannot be read");
}

// The first reading is the mark that later growth is measured from.
void DoMemory(VirtualGame& game, Words& words) {
    static std::optional<double> first;
    const std::optional<double> mostMegabytes = words.AtEnd() ? std::nullopt : std::optional(words.Number());
    const std::optional<double> mostGrowth = words.AtEnd() ? std::nullopt : std::optional(words.Number());
    game.Wait(0);
    const double megabytes = ResidentMegabytes();
    if (!first) first = megabytes;
    const double growth = (megabytes / *first - 1) * 100;
    fmt::print("memory: {:.1f} MB resident, {:+.1f}% since the first reading\n", megabytes, growth);
    // The address sanitizer's shadow and quarantine are not the game's memory, so only a plain build is held
    // to the limits.
    if (kSanitized) return;
    if (mostMegabytes && megabytes > *mostMegabytes) Fail(fmt::format("{:.1f} MB are resident", megabytes));
    if (mostGrowth && growth > *mostGrowth) Fail(fmt::format("memory grew by {:.1f}%", growth));
}

void DoRestart(VirtualGame& game, Words&) {
    game.Restart();
}

struct Command {
    std::string_view name;
    std::string_view arguments;
    void (*run)(VirtualGame& game, Words& words);
};

constexpr Command kCommands[] = {
    {"click", "TARGET", DoClick},
    {"hold", "TARGET SECONDS", DoHold},
    {"drag", "TARGET TARGET", DoDrag},
    {"wheel", "TARGET NOTCHES", DoWheel},
    {"type", "TEXT", DoType},
    {"key", "NAME", DoKey},
    {"monkey", "MOVES", DoMonkey},
    {"wait", "SECONDS", DoWait},
    {"until", "TARGET [SECONDS [TEXT]]", DoUntil},
    {"expect", "TARGET [TEXT]", DoExpect},
    {"absent", "TARGET [SECONDS]", DoAbsent},
    {"covered", "TARGET", DoCovered},
    {"picture", "TARGET SPRITE", DoPicture},
    {"area", "TARGET LEFT TOP WIDTH HEIGHT", DoArea},
    {"apart", "TARGET [TARGET]", DoApart},
    {"panels", "NAME...", DoPanels},
    {"fighter", "CARD ATTRIBUTE VALUE", DoFighter},
    {"timescale", "NUMBER", DoTimeScale},
    {"shot", "FILE.png", DoShot},
    {"shots", "FOLDER", DoShots},
    {"tree", "[TARGET]", DoTree},
    {"fits", "", DoFits},
    {"unshrunk", "TARGET", DoUnshrunk},
    {"allow", "TEXT", DoAllow},
    {"logged", "TEXT[|TEXT]...", DoLogged},
    {"load", "TEMPLATE [PARENT]", DoLoad},
    {"content", "FOLDER", DoContent},
    {"set", "KEY VALUE", DoSet},
    {"now", "DATE", DoNow},
    {"seed", "NUMBER", DoSeed},
    {"restart", "", DoRestart},
    {"memory", "[MOST_MB [MOST_GROWTH_PERCENT]]", DoMemory},
    {"give", "NAME [COUNT]", DoGive},
    {"recruit", "CARD", DoRecruit},
    {"stock", "ITEM COUNT", DoStock},
    {"card", "NAME level|star|Hand|Head|Body|Foot VALUE", DoCard},
    {"win", "LEVEL [STARS]", DoWin},
    {"saved", "TABLE [COLUMN=VALUE]...", DoSaved},
    {"fill", "FILE [KILOBYTES]", DoFill},
    {"fight", "LEVEL auto|cheapest|idle [won|lost]", DoFight},
    {"grow", "CAMP", DoGrow},
    {"buy", "BUNDLE", DoBuy},
};

// False when the game has quit.
bool RunLine(VirtualGame& game, const Line& line) {
    game.Errors().SetPlace(line.place);
    try {
        Words words(line);
        const Command* command = std::ranges::find(kCommands, words.Word(), &Command::name);
        if (command == std::end(kCommands)) Fail("there is no such command");
        command->run(game, words);
        words.ExpectEnd();
        return true;
    } catch (const GameQuit&) {
        fmt::print("{}: the game has quit\n", line.place);
        return false;
    } catch (const std::exception& error) {
        Fail(fmt::format("{}: {}: {}", line.place, line.text, error.what()));
    }
}

}  // namespace

void RunScript(VirtualGame& game, const std::vector<Line>& lines) {
    bool running = true;
    for (const Line& line : lines) {
        if (running || line.text == "restart") running = RunLine(game, line);
    }
}

std::string CommandHelp() {
    std::string help = "  include FILE";
    for (const Command& command : kCommands)
        help += fmt::format("\n  {} {}", command.name, command.arguments);
    return help;
}

}  // namespace drive
