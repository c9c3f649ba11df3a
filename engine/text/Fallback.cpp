#include "engine/text/Fallback.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "engine/text/LetterPainter.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// Between pictures on a page, and their corners, in even pixels, so that the page at half its size halves them whole.
constexpr int kGap = 2;
/// Unless one picture is wider; a page of a few letters is just as wide as they are.
constexpr int kWidestPage = 512;
/// Unless one picture is taller; more go on further pages.
constexpr int kTallestPage = 1024;
/// Each fallback holds no more letters than this at one time. Past it, with all of them in texts that live, a letter
/// shows as the replacement mark: a server could otherwise name its players with the whole of Chinese at once.
constexpr std::size_t kMostLetters = 1024;
/// Nor more right-to-left words; past it they are set letter by letter.
constexpr std::size_t kMostWords = 4096;
/// Of the words that one text brings; the rest are set letter by letter.
constexpr std::size_t kMostWordsAtOnce = 64;
/// The pages of all fallbacks together, with their halves, whatever names a server sends.
constexpr std::size_t kPageBudget = std::size_t{64} << 20;
/// Words are shaped only while the pages take less than this, so that there is always room for the letters of those
/// that are set letter by letter.
constexpr std::size_t kPageBudgetForWords = kPageBudget / 4 * 3;
/// Where a bound is reached, what no text holds is let go until this part of the bound is free as well, so that the
/// texts that follow find room without letting go again: a quarter.
constexpr std::size_t kPartFreedAhead = 4;
/// A page whose pictures in use cover less than this share of it is drawn afresh with those alone.
constexpr double kLeastShareInUse = 0.5;
constexpr std::size_t kBytesPerPixel = Image::kBytesPerPixel;

std::size_t bytesOfAllPages = 0;
/// Counts the texts prepared, which tells which letter was wanted last.
std::uint64_t textsPrepared = 0;

int even(int length) {
    return (length + 1) / 2 * 2;
}

/// A page and its half, whose bytes count while any picture on it is kept.
class Page {
public:
    Page(std::size_t bytes, double area) : bytes(bytes), area(area) { bytesOfAllPages += bytes; }
    ~Page() { bytesOfAllPages -= bytes; }
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    const std::size_t bytes;
    const double area;
};

/// A letter or word that the fallback keeps, and what shows it.
struct Entry {
    /// Shared with the texts that show it. Drawn afresh elsewhere, it changes in place.
    std::shared_ptr<Glyph> glyph;
    /// Null for a blank, which has no picture.
    std::shared_ptr<Page> page;
    /// Of the room that the picture takes on its page.
    double area = 0;
    std::uint64_t lastUse = 0;

    bool isHeldByAText() const { return glyph.use_count() > 1; }
};

/// A picture to lay on a page, and the entry that is to show it.
struct Wanted {
    Painted painted;
    Entry* entry;
};

/// Where pictures go on one page, from its top left.
struct Sheet {
    int width = 0;
    int height = 0;
    std::vector<Rect> places;

    std::size_t bytes() const {
        const std::size_t half = static_cast<std::size_t>(width / 2) * static_cast<std::size_t>(height / 2);
        return (static_cast<std::size_t>(width) * height + half) * kBytesPerPixel;
    }
};

/// Places the first of the pictures in rows on one sheet, as many as fit in its height.
Sheet sheetOf(std::span<const Painted* const> pictures) {
    int across = kGap;
    int widest = 0;
    for (const Painted* picture : pictures) {
        across += even(picture->image.width + kGap);
        widest = std::max(widest, even(picture->image.width + 2 * kGap));
    }
    Sheet sheet{std::max(widest, std::min(across, kWidestPage)), 0, {}};
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;
    for (const Painted* picture : pictures) {
        if (x + picture->image.width + kGap > sheet.width) {
            if (y + even(rowHeight + kGap) + picture->image.height + kGap > kTallestPage) break;
            x = kGap;
            y += even(rowHeight + kGap);
            rowHeight = 0;
        }
        sheet.places.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(picture->image.width),
                                static_cast<float>(picture->image.height)});
        x += even(picture->image.width + kGap);
        rowHeight = std::max(rowHeight, picture->image.height);
    }
    sheet.height = even(y + rowHeight + kGap);
    return sheet;
}

/// The sheets that all the pictures need, in their order.
std::vector<Sheet> sheetsOf(std::span<const Painted* const> pictures) {
    std::vector<Sheet> sheets;
    for (std::size_t first = 0; first < pictures.size(); first += sheets.back().places.size())
        sheets.push_back(sheetOf(pictures.subspan(first)));
    return sheets;
}

std::size_t bytesOf(const std::vector<Sheet>& sheets) {
    std::size_t bytes = 0;
    for (const Sheet& sheet : sheets) bytes += sheet.bytes();
    return bytes;
}

Image paintedSheet(const Sheet& sheet, std::span<const Painted* const> pictures) {
    Image page{sheet.width, sheet.height, {}};
    page.pixels.resize(kBytesPerPixel * page.width * page.height);
    for (std::size_t i = 0; i < sheet.places.size(); ++i) {
        const Image& image = pictures[i]->image;
        const int left = static_cast<int>(sheet.places[i].origin.x);
        const int top = static_cast<int>(sheet.places[i].origin.y);
        for (int row = 0; row < image.height; ++row) {
            std::copy_n(&image.pixels[kBytesPerPixel * row * image.width], kBytesPerPixel * image.width,
                        &page.pixels[kBytesPerPixel * ((static_cast<std::size_t>(top) + row) * page.width + left)]);
        }
    }
    return page;
}

void show(Entry& entry, const Glyph& glyph, std::shared_ptr<Page> page, double area) {
    if (entry.glyph) {
        *entry.glyph = glyph;
    } else {
        entry.glyph = std::make_shared<Glyph>(glyph);
    }
    entry.page = std::move(page);
    entry.area = area;
}

/// Lays the pictures on as many pages as they need, each page with its half, and has each entry show its own.
void lay(std::vector<Wanted>& wanted) {
    std::vector<const Painted*> pictures;
    std::vector<Wanted*> owners;
    for (Wanted& one : wanted) {
        if (one.painted.image.pixels.empty()) {
            show(*one.entry, {nullptr, {}, {}, one.painted.advance}, nullptr, 0);
        } else {
            pictures.push_back(&one.painted);
            owners.push_back(&one);
        }
    }
    std::size_t first = 0;
    for (const Sheet& sheet : sheetsOf(pictures)) {
        const std::span<const Painted* const> onIt = std::span(pictures).subspan(first, sheet.places.size());
        Image page = paintedSheet(sheet, onIt);
        Image half = page.shrunk(std::max(page.width, page.height) / 2);
        const auto kept = std::make_shared<Page>((page.pixels.size() + half.pixels.size()),
                                                 static_cast<double>(page.width) * page.height);
        const TexturePtr texture = Texture::fromImage(std::move(page));
        const TexturePtr halfTexture = Texture::fromImage(std::move(half));
        for (std::size_t i = 0; i < sheet.places.size(); ++i) {
            const Painted& painted = *onIt[i];
            const Rect& place = sheet.places[i];
            const double area =
                static_cast<double>(even(painted.image.width + kGap)) * even(painted.image.height + kGap);
            show(*owners[first + i]->entry,
                 {texture, place, {painted.left, -painted.top}, painted.advance, halfTexture}, kept, area);
        }
        first += sheet.places.size();
    }
}

/// Lets go of the least recently used of the entries that no text holds, until `wanted` more fit within `bound` and
/// a part of it is free besides.
template <class Key>
void letGo(std::unordered_map<Key, Entry>& entries, std::size_t wanted, std::size_t bound) {
    if (entries.size() + wanted <= bound) return;
    const std::size_t keep = bound - std::min(bound, wanted + bound / kPartFreedAhead);
    std::vector<typename std::unordered_map<Key, Entry>::iterator> unheld;
    for (auto at = entries.begin(); at != entries.end(); ++at) {
        if (!at->second.isHeldByAText()) unheld.push_back(at);
    }
    std::ranges::sort(unheld, {}, [](const auto& at) { return at->second.lastUse; });
    for (const auto& at : unheld) {
        if (entries.size() <= keep) break;
        entries.erase(at);
    }
}

/// Sorted by which was wanted last, with what lets it go.
struct Unheld {
    std::uint64_t lastUse;
    std::function<void()> letGo;
};

struct Kept {
    int points;
    Ink ink;
    std::shared_ptr<Fallback> fallback;
};

std::vector<Kept> kept;

}  // namespace

struct Fallback::Drawn {
    LetterPainter painter;
    std::unordered_map<char32_t, Entry> letters;
    std::unordered_map<std::u32string, Entry> words;

    Drawn(int points, const Ink& ink) : painter(points, ink) {}

    void addUnheld(std::vector<Unheld>& unheld) {
        for (auto at = letters.begin(); at != letters.end(); ++at) {
            if (!at->second.isHeldByAText()) unheld.push_back({at->second.lastUse, [this, at] { letters.erase(at); }});
        }
        for (auto at = words.begin(); at != words.end(); ++at) {
            if (!at->second.isHeldByAText()) unheld.push_back({at->second.lastUse, [this, at] { words.erase(at); }});
        }
    }

    /// Draws afresh, on new pages, the pictures of each page of which little is still in use.
    void compact() {
        std::unordered_map<const Page*, double> inUse;
        const auto count = [&](const Entry& entry) {
            if (entry.page) inUse[entry.page.get()] += entry.area;
        };
        for (const auto& [c, entry] : letters) count(entry);
        for (const auto& [word, entry] : words) count(entry);
        const auto isSparse = [&](const Entry& entry) {
            return entry.page && inUse[entry.page.get()] < kLeastShareInUse * entry.page->area;
        };
        std::vector<Wanted> again;
        for (auto& [c, entry] : letters) {
            if (isSparse(entry)) again.push_back({painter.letter(c), &entry});
        }
        for (auto& [word, entry] : words) {
            if (!isSparse(entry)) continue;
            if (std::optional<Painted> painted = painter.word(word)) again.push_back({std::move(*painted), &entry});
        }
        lay(again);
    }
};

std::shared_ptr<Fallback> Fallback::of(float emSize, const Ink& ink) {
    const int points = std::clamp(static_cast<int>(std::lround(emSize)), 1, 512);
    const auto same = [&](const Kept& one) { return one.points == points && one.ink == ink; };
    if (const auto found = std::ranges::find_if(kept, same); found != kept.end()) return found->fallback;
    kept.push_back({points, ink, std::make_shared<Fallback>(points, ink)});
    return kept.back().fallback;
}

void Fallback::forgetAll() {
    kept.clear();
}

std::size_t Fallback::bytesOfPages() {
    return bytesOfAllPages;
}

Fallback::Fallback(int points, const Ink& ink) : _drawn(std::make_unique<Drawn>(points, ink)) {}

Fallback::~Fallback() = default;

void Fallback::prepare(const std::vector<char32_t>& characters, const std::vector<std::u32string>& words) {
    Drawn& drawn = *_drawn;
    const std::uint64_t now = ++textsPrepared;
    // What the text finds drawn already is held while room is made, so that none of it is let go.
    std::vector<std::shared_ptr<Glyph>> held;
    const auto hold = [&](Entry& entry) {
        entry.lastUse = now;
        held.push_back(entry.glyph);
    };
    std::vector<char32_t> newLetters;
    std::unordered_set<char32_t> queuedLetters;
    for (const char32_t c : characters) {
        if (const auto found = drawn.letters.find(c); found != drawn.letters.end()) {
            hold(found->second);
        } else if (queuedLetters.insert(c).second) {
            newLetters.push_back(c);
        }
    }
    std::vector<std::u32string_view> newWords;
    std::unordered_set<std::u32string_view> queuedWords;
    for (const std::u32string& word : words) {
        if (const auto found = drawn.words.find(word); found != drawn.words.end()) {
            hold(found->second);
        } else if (newWords.size() < kMostWordsAtOnce && queuedWords.insert(word).second) {
            newWords.push_back(word);
        }
    }
    if (newLetters.empty() && newWords.empty()) return;

    letGo(drawn.letters, newLetters.size(), kMostLetters);
    letGo(drawn.words, newWords.size(), kMostWords);
    newWords.resize(std::min(newWords.size(), kMostWords - std::min(kMostWords, drawn.words.size())));
    // The letters past the room show as the mark, which takes room of its own.
    const std::size_t room = kMostLetters - std::min(kMostLetters, drawn.letters.size());
    bool needsMark = false;
    if (newLetters.size() > room) {
        newLetters.resize(room > 0 ? room - 1 : 0);
        needsMark = true;
    }

    std::vector<std::pair<char32_t, Painted>> letters;
    for (const char32_t c : newLetters) letters.emplace_back(c, drawn.painter.letter(c));
    std::vector<std::pair<std::u32string_view, Painted>> shaped;
    for (const std::u32string_view word : newWords) {
        if (std::optional<Painted> painted = drawn.painter.word(word)) shaped.emplace_back(word, std::move(*painted));
    }
    const auto bytesWanted = [&] {
        std::vector<const Painted*> pictures;
        for (const auto& [c, painted] : letters) {
            if (!painted.image.pixels.empty()) pictures.push_back(&painted);
        }
        for (const auto& [word, painted] : shaped) pictures.push_back(&painted);
        return bytesOf(sheetsOf(pictures));
    };
    // Past what still fits, words are set letter by letter, and letters show as the mark.
    const auto fits = [&](std::size_t budget) {
        if (bytesOfAllPages + bytesWanted() <= budget) return true;
        makeRoomForBytes(bytesWanted(), budget);
        return bytesOfAllPages + bytesWanted() <= budget;
    };
    if (!shaped.empty() && !fits(kPageBudgetForWords)) {
        while (!shaped.empty() && bytesOfAllPages + bytesWanted() > kPageBudgetForWords) shaped.pop_back();
    }
    if (!letters.empty() && !fits(kPageBudget)) {
        while (!letters.empty() && bytesOfAllPages + bytesWanted() > kPageBudget) letters.pop_back();
        needsMark = true;
    }
    const auto isMark = [](const auto& letter) { return letter.first == kReplacementCharacter; };
    if (needsMark) {
        if (const auto mark = drawn.letters.find(kReplacementCharacter); mark != drawn.letters.end()) {
            hold(mark->second);
        } else if (std::ranges::none_of(letters, isMark)) {
            letters.emplace_back(kReplacementCharacter, drawn.painter.letter(kReplacementCharacter));
        }
    }

    std::vector<Wanted> wanted;
    for (auto& [c, painted] : letters) {
        Entry& entry = drawn.letters[c];
        entry.lastUse = now;
        wanted.push_back({std::move(painted), &entry});
    }
    for (auto& [word, painted] : shaped) {
        Entry& entry = drawn.words[std::u32string(word)];
        entry.lastUse = now;
        wanted.push_back({std::move(painted), &entry});
    }
    lay(wanted);
}

void Fallback::makeRoomForBytes(std::size_t bytes, std::size_t budget) {
    const std::size_t keep = budget - std::min(budget, bytes + kPageBudget / kPartFreedAhead);
    std::vector<Unheld> unheld;
    for (const Kept& one : kept) one.fallback->_drawn->addUnheld(unheld);
    std::ranges::sort(unheld, {}, &Unheld::lastUse);
    for (const Unheld& one : unheld) {
        if (bytesOfAllPages <= keep) break;
        one.letGo();
    }
    if (bytesOfAllPages + bytes <= budget) return;
    for (const Kept& one : kept) one.fallback->_drawn->compact();
}

std::shared_ptr<const Glyph> Fallback::glyph(char32_t character) const {
    const auto& letters = _drawn->letters;
    auto found = letters.find(character);
    if (found == letters.end()) found = letters.find(kReplacementCharacter);
    return found == letters.end() ? nullptr : found->second.glyph;
}

std::shared_ptr<const Glyph> Fallback::word(std::u32string_view word) const {
    const auto found = _drawn->words.find(std::u32string(word));
    return found == _drawn->words.end() ? nullptr : found->second.glyph;
}

bool Fallback::hasLetter(char32_t character) const {
    return _drawn->painter.hasLetter(character);
}

}  // namespace engine
