#include "engine/text/Fallback.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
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
/// Each fallback has no more letters painted than this at one time, and knows no more that no text holds. Past it,
/// with all of them in use, a letter shows as the replacement mark: a server could otherwise name its players with the
/// whole of Chinese at once and have one frame paint it.
constexpr std::size_t kMostLetters = 1024;
/// Nor knows more right-to-left words; past it, with all of them held by texts, they are set letter by letter.
constexpr std::size_t kMostWords = 4096;
/// Of the words that one text brings; the rest are set letter by letter.
constexpr std::size_t kMostWordsAtOnce = 64;
/// The pages of all fallbacks together, with their halves, whatever names a server sends. No page is made that would
/// take them past it, the replacement mark's included.
constexpr std::size_t kPageBudget = std::size_t{64} << 20;
/// Where a bound is reached, what is not in use is let go until this part of the bound is free as well, so that the
/// texts that follow find room without letting go again: a quarter.
constexpr std::size_t kPartFreedAhead = 4;
/// Of the pages that no text drawn in this frame or the one before shows, this many bytes are kept for the texts that
/// come back, such as the rows of a list scrolled back; past it the least recently shown go, so that a list scrolled
/// from end to end does not fill the budget.
constexpr std::size_t kBytesKeptIdle = kPageBudget / 4;
constexpr std::size_t kBytesPerPixel = Image::kBytesPerPixel;
/// The largest size that a fallback paints at: a font set larger has its missing letters at this size.
constexpr int kLargestPoints = 512;

std::size_t bytesOfAllPages = 0;
/// Counts the texts measured and painted, which tells which measure was wanted last.
std::uint64_t textsSeen = 0;
/// The frame that texts are drawn in now.
std::uint64_t frameNow = 1;
std::uint64_t timesLetGo = 0;

int even(int length) {
    return (length + 1) / 2 * 2;
}

/// A page and its half, whose bytes count while any picture on it is kept.
class Page {
public:
    explicit Page(std::size_t bytes) : bytes(bytes) { bytesOfAllPages += bytes; }
    ~Page() { bytesOfAllPages -= bytes; }
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    const std::size_t bytes;
};

struct Entry;

/// A letter or word as the texts that show it hold it, which finds its way back to the entry that keeps it.
struct Held : Glyph {
    Entry* entry = nullptr;
};

/// A letter or word that the fallback keeps: measured, and painted while a text that shows it is drawn.
struct Entry {
    /// Shared with the texts that show it. Painted or let go, it changes in place.
    std::shared_ptr<Held> glyph;
    /// The letter, or 0 for a word, which is then the key that the entry is kept under.
    char32_t letter = 0;
    std::u32string_view word;
    bool isPainted = false;
    /// Null while it is not painted, and for a blank, which has no picture.
    std::shared_ptr<Page> page;
    /// Of the texts seen, the last that wanted it; and the frame in which a text last showed it.
    std::uint64_t lastUse = 0;
    std::uint64_t lastShown = 0;

    bool isHeldByAText() const { return glyph.use_count() > 1; }
    /// A frame that has been recorded holds the pages it draws until the next replaces it, so what the last frame
    /// showed may go as this one is recorded.
    bool isInUse() const { return lastShown == frameNow; }
    /// Whether its picture may be let go: one that no text drawn in this frame shows.
    bool isIdle() const { return page && !isInUse(); }
    /// Or in the one before, which the texts drawn later in this frame may show again.
    bool isShownLately() const { return lastShown + 1 >= frameNow; }

    /// Back to measured alone.
    void unpaint() {
        Glyph& shown = *glyph;
        shown.texture = nullptr;
        shown.halfSize = nullptr;
        shown.source = {};
        shown.offset = {};
        page.reset();
        isPainted = false;
    }
};

Entry& entryOf(const Glyph& glyph) {
    return *static_cast<const Held&>(glyph).entry;
}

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

/// Has the entry show a picture, or none for a blank.
void show(Entry& entry, const Glyph& glyph, std::shared_ptr<Page> page) {
    // The entry's own part stays.
    static_cast<Glyph&>(*entry.glyph) = glyph;
    entry.page = std::move(page);
    entry.isPainted = true;
}

/// Lays the pictures on as many pages as they need, each page with its half, and has each entry show its own.
void lay(std::vector<Wanted>& wanted) {
    std::vector<const Painted*> pictures;
    std::vector<Wanted*> owners;
    for (Wanted& one : wanted) {
        if (one.painted.image.pixels.empty()) {
            show(*one.entry, {nullptr, {}, {}, one.painted.advance}, nullptr);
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
        const auto kept = std::make_shared<Page>(page.pixels.size() + half.pixels.size());
        const TexturePtr texture = Texture::fromImage(std::move(page));
        const TexturePtr halfTexture = Texture::fromImage(std::move(half));
        for (std::size_t i = 0; i < sheet.places.size(); ++i) {
            const Painted& painted = *onIt[i];
            show(*owners[first + i]->entry,
                 {texture, sheet.places[i], {painted.left, -painted.top}, painted.advance, halfTexture}, kept);
        }
        first += sheet.places.size();
    }
}

/// Forgets the least recently used of the entries that no text holds, until `wanted` more fit within `bound` and a
/// part of it is free besides.
template <class Key>
void forget(std::unordered_map<Key, Entry>& entries, std::size_t wanted, std::size_t bound) {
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

/// Lets go of the pictures of these entries, least recently shown first, while `more` says so.
template <class More>
void letGoOf(std::vector<Entry*>& idle, More more) {
    std::ranges::sort(idle, {}, &Entry::lastShown);
    bool any = false;
    for (Entry* entry : idle) {
        if (!more()) break;
        entry->unpaint();
        any = true;
    }
    if (any) ++timesLetGo;
}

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

    /// Adds the entries with a picture that may be let go, and the pages that those shown lately are on.
    void addIdle(std::vector<Entry*>& idle, std::unordered_set<const Page*>& shownLately) {
        const auto add = [&](Entry& entry) {
            if (entry.page && entry.isShownLately()) shownLately.insert(entry.page.get());
            if (entry.isIdle()) idle.push_back(&entry);
        };
        for (auto& [c, entry] : letters) add(entry);
        for (auto& [word, entry] : words) add(entry);
    }

    std::size_t lettersPainted() const {
        return static_cast<std::size_t>(
            std::ranges::count_if(letters, [](const auto& one) { return one.second.isPainted; }));
    }

    /// Makes room for `wanted` more letters within the most that may be painted, as far as those in use leave it.
    /// Gives the room there is.
    std::size_t roomForLetters(std::size_t wanted) {
        std::size_t painted = lettersPainted();
        if (painted + wanted > kMostLetters) {
            const std::size_t keep = kMostLetters - std::min(kMostLetters, wanted + kMostLetters / kPartFreedAhead);
            std::vector<Entry*> idle;
            for (auto& [c, entry] : letters) {
                if (entry.isPainted && !entry.isInUse()) idle.push_back(&entry);
            }
            letGoOf(idle, [&] { return painted > keep && painted-- > 0; });
        }
        return kMostLetters - std::min(kMostLetters, painted);
    }

    Entry& mark() {
        Entry& entry = letters[kReplacementCharacter];
        if (!entry.glyph) measureLetter(kReplacementCharacter, entry);
        return entry;
    }

    void measureLetter(char32_t c, Entry& entry) {
        entry.letter = c;
        measured(entry, painter.advanceOfLetter(c));
    }

    /// Gives the entry a glyph of this advance, with no picture yet, that finds its way back to it.
    static void measured(Entry& entry, float advance) {
        entry.glyph = std::make_shared<Held>();
        entry.glyph->advance = advance;
        entry.glyph->entry = &entry;
    }

    Painted painted(const Entry& entry) const {
        if (entry.letter != 0) return painter.letter(entry.letter);
        // A word that shows nothing at all takes its room.
        std::optional<Painted> word = painter.word(entry.word);
        return word ? std::move(*word) : Painted{{}, 0, 0, entry.glyph->advance};
    }
};

std::shared_ptr<Fallback> Fallback::of(float emSize, const Ink& ink) {
    const int points = std::clamp(static_cast<int>(std::lround(emSize)), 1, kLargestPoints);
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

void Fallback::startFrame() {
    ++frameNow;
}

std::uint64_t Fallback::lettingsGo() {
    return timesLetGo;
}

Fallback::Fallback(int points, const Ink& ink) : _drawn(std::make_unique<Drawn>(points, ink)) {}

Fallback::~Fallback() = default;

void Fallback::measure(const std::vector<char32_t>& characters, const std::vector<std::u32string>& words) {
    Drawn& drawn = *_drawn;
    const std::uint64_t now = ++textsSeen;
    // What the text finds measured already is held while room is made, so that none of it is forgotten.
    std::vector<std::shared_ptr<Held>> held;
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

    forget(drawn.letters, newLetters.size(), kMostLetters);
    forget(drawn.words, newWords.size(), kMostWords);
    newWords.resize(std::min(newWords.size(), kMostWords - std::min(kMostWords, drawn.words.size())));
    for (const char32_t c : newLetters) {
        Entry& entry = drawn.letters[c];
        entry.lastUse = now;
        drawn.measureLetter(c, entry);
    }
    for (const std::u32string_view word : newWords) {
        const std::optional<float> advance = drawn.painter.advanceOfWord(word);
        if (!advance) continue;
        const auto [at, isNew] = drawn.words.try_emplace(std::u32string(word));
        Entry& entry = at->second;
        entry.word = at->first;
        entry.lastUse = now;
        Drawn::measured(entry, *advance);
    }
}

void Fallback::paint(std::span<const std::shared_ptr<const Glyph>> letters,
                     std::span<const std::shared_ptr<const Glyph>> words, Instead& instead) {
    Drawn& drawn = *_drawn;
    const std::uint64_t now = ++textsSeen;
    instead.clear();
    std::vector<Entry*> newLetters;
    std::vector<Entry*> newWords;
    std::unordered_set<const Entry*> queued;
    const auto want = [&](const std::shared_ptr<const Glyph>& glyph, std::vector<Entry*>& unpainted) {
        Entry& entry = entryOf(*glyph);
        entry.lastShown = frameNow;
        entry.lastUse = now;
        if (!entry.isPainted && queued.insert(&entry).second) unpainted.push_back(&entry);
    };
    for (const auto& letter : letters) want(letter, newLetters);
    for (const auto& word : words) want(word, newWords);
    if (newLetters.empty() && newWords.empty()) return;

    // The letters past the room show as the mark, which takes room of its own: it goes first, so that it is the last
    // to be left out.
    Entry& mark = drawn.mark();
    mark.lastShown = frameNow;
    std::vector<Entry*> toPaint;
    const std::size_t room = drawn.roomForLetters(newLetters.size());
    const bool wantsMark = newLetters.size() > room || std::ranges::find(newLetters, &mark) != newLetters.end();
    if (wantsMark && !mark.isPainted) toPaint.push_back(&mark);
    for (Entry* entry : newLetters) {
        if (entry != &mark && toPaint.size() < room) toPaint.push_back(entry);
    }
    toPaint.insert(toPaint.end(), newWords.begin(), newWords.end());

    std::vector<Wanted> wanted;
    for (Entry* entry : toPaint) wanted.push_back({drawn.painted(*entry), entry});
    const auto bytesWanted = [&] {
        std::vector<const Painted*> pictures;
        for (const Wanted& one : wanted) {
            if (!one.painted.image.pixels.empty()) pictures.push_back(&one.painted);
        }
        return bytesOf(sheetsOf(pictures));
    };
    makeRoomForBytes(bytesWanted());
    // Past what still fits, what is left out shows as the mark.
    while (!wanted.empty() && bytesOfAllPages + bytesWanted() > kPageBudget) {
        const bool wasTheMark = wanted.back().entry == &mark;
        wanted.pop_back();
        if (!wasTheMark && !mark.isPainted && (wanted.empty() || wanted.front().entry != &mark)) {
            wanted.insert(wanted.begin(), {drawn.painted(mark), &mark});
        }
    }
    lay(wanted);

    const auto showsOtherwise = [&](const std::shared_ptr<const Glyph>& glyph) {
        if (entryOf(*glyph).isPainted) return;
        instead.emplace_back(glyph.get(), mark.isPainted ? mark.glyph : nullptr);
    };
    for (const auto& letter : letters) showsOtherwise(letter);
    for (const auto& word : words) showsOtherwise(word);
    std::ranges::sort(instead);
    instead.erase(std::unique(instead.begin(), instead.end()), instead.end());
}

void Fallback::show(std::span<const std::shared_ptr<const Glyph>> glyphs) {
    for (const auto& glyph : glyphs) entryOf(*glyph).lastShown = frameNow;
}

void Fallback::makeRoomForBytes(std::size_t bytes) {
    std::vector<Entry*> idle;
    std::unordered_set<const Page*> shownLately;
    for (const Kept& one : kept) one.fallback->_drawn->addIdle(idle, shownLately);
    std::size_t bytesShownLately = 0;
    for (const Page* page : shownLately) bytesShownLately += page->bytes;
    // First what has not been shown lately, beyond what is kept for texts that come back; then, where the budget
    // still needs it, what is not shown in this frame.
    std::vector<Entry*> notLately;
    std::ranges::copy_if(idle, std::back_inserter(notLately),
                         [](const Entry* entry) { return !entry->isShownLately(); });
    letGoOf(notLately, [&] { return bytesOfAllPages > bytesShownLately + kBytesKeptIdle; });
    if (bytesOfAllPages + bytes <= kPageBudget) return;
    const std::size_t keep = kPageBudget - std::min(kPageBudget, bytes + kPageBudget / kPartFreedAhead);
    std::erase_if(idle, [](const Entry* entry) { return !entry->page; });
    letGoOf(idle, [&] { return bytesOfAllPages > keep; });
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
