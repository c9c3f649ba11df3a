/*
 * Queues requests to change scenes and carries them out between ticks of the running scene. Each
 * advance first moves the nodes of the scenes on stage, then the clock of a running transition,
 * and only then starts queued changes. A change that needs time, or has to wait for pictures,
 * becomes the passage, which holds the outgoing scene while the incoming one is already on top of
 * the stack. Recording draws from that same state, and dismissed scenes stay in the retired list
 * until releaseRetired.
 */
#include "engine/scene/Director.h"

#include <utility>

#include "engine/app/Clock.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Agenda.h"

namespace engine {

void Director::replaceScene(ScenePtr scene, Transition transition) {
    if (!scene) return;
    // A scene that is replaced before it has been shown never enters.
    if (!_changes.empty() && _changes.back().kind == Change::Kind::Replace) {
        const ScenePtr skipped = std::move(_changes.back().scene);
        _changes.pop_back();
        // Asking for the same scene twice must not clean it up, since it is about to be queued
        // again.
        if (skipped != scene) dismiss(skipped, false);
    }
    _changes.push_back({Change::Kind::Replace, std::move(scene), transition});
}

void Director::pushScene(ScenePtr scene, Transition transition) {
    if (scene) _changes.push_back({Change::Kind::Push, std::move(scene), transition});
}

void Director::popScene(Transition transition) {
    _changes.push_back({Change::Kind::Pop, nullptr, transition});
}

void Director::reset(Size winSize) {
    if (_passage) dismiss(std::exchange(_passage, std::nullopt)->outgoing, false);
    // A scene covered by a push still in transition is in both the passage and the stack. Its
    // second dismissal does no harm, as the exit hooks and onCleanup are guarded by flags on the
    // node.
    for (; !_stack.empty(); _stack.pop_back()) dismiss(_stack.back(), false);
    for (const Change& change : std::exchange(_changes, {})) {
        if (change.scene) dismiss(change.scene, false);
    }
    releaseRetired();
    _winSize = winSize;
    _animating = true;
}

void Director::advance() {
    advanceNodes();
    // A change waits at its start for the new scene's pictures, so that the old scene moves on and nothing freezes.
    if (_passage && (_passage->elapsed > 0 || !holdsPassage())) _passage->elapsed += kTickSeconds;
    // A waiting cut has a length of 0, so without the test for elapsed > 0 it would end while
    // still held. Once the hold is over, the same advance adds one tick and ends it.
    if (_passage && _passage->elapsed > 0 && _passage->elapsed + kTimeSlack >= _passage->transition.seconds) {
        const Passage over = *std::exchange(_passage, std::nullopt);
        dismiss(over.outgoing, over.outgoingIsKept);
        _stack.back()->finishEntry();
    }
    // A cut that need not wait leaves no passage, so several queued changes can run in one tick;
    // the first that makes a passage stops the loop.
    while (!_passage && !_changes.empty()) {
        Change change = std::move(_changes.front());
        _changes.pop_front();
        begin(std::move(change));
    }
}

void Director::advanceNodes() {
    // Plain pointers do: whatever leaves the tree during the tick is retired, and lives until it is over.
    std::vector<Node*> busy;
    if (_passage) _passage->outgoing->collectBusy(busy);
    if (!_stack.empty()) _stack.back()->collectBusy(busy);
    for (Node* node : busy) node->_agenda->advanceActions();
    for (Node* node : busy) node->_agenda->advanceTimers();
}

void Director::begin(Change change) {
    const ScenePtr outgoing = runningScene();
    const bool kept = change.kind == Change::Kind::Push;
    if (change.kind == Change::Kind::Pop ? _stack.size() < 2 : change.scene == outgoing) return;
    // With scenes A and B stacked, a pop drops B and brings back A, a replace by C leaves A and C,
    // and a push of C leaves all three.
    if (outgoing && !kept) _stack.pop_back();
    if (change.scene) _stack.push_back(std::move(change.scene));
    const ScenePtr incoming = _stack.back();

    const bool cut = change.transition.kind == Transition::Kind::Cut || change.transition.seconds <= 0;
    // A cut to a scene whose pictures are still decoding shows the old one until they are ready.
    if (outgoing && (!cut || awaitsPictures(*incoming))) {
        _passage = Passage{outgoing, kept, cut ? Transition{} : change.transition};
        outgoing->beginExit();
        incoming->enterStage();
        return;
    }
    // Here the old scene leaves before the new one enters, the reverse of the order in a passage.
    if (outgoing) dismiss(outgoing, kept);
    incoming->enterStage();
    incoming->finishEntry();
}

void Director::dismiss(const ScenePtr& scene, bool kept) {
    // Retired first, so that the scene outlives its own hooks and any plain pointers to it
    // collected for this tick.
    retire(scene);
    scene->beginExit();
    scene->leaveStage();
    if (!kept) scene->cleanUp();
}

void Director::record(DrawList& list) {
    list.clear();
    list.setView({{}, _winSize});
    if (_passage) {
        recordPassage(list);
    } else if (!_stack.empty()) {
        _stack.back()->visit(list, {}, 1);
    }
}

void Director::recordPassage(DrawList& list) {
    const Rect window{{}, _winSize};
    const auto progress = static_cast<float>(_passage->elapsed / _passage->transition.seconds);

    // A waiting cut has a length of 0, which makes progress meaningless, so this branch has to
    // return before it is used.
    if (_passage->transition.kind == Transition::Kind::Cut) {
        _passage->outgoing->visit(list, {}, 1);
        return;
    }
    if (_passage->transition.kind == Transition::Kind::Fade) {
        (progress < 0.5f ? _passage->outgoing : _stack.back())->visit(list, {}, 1);
        // The colour covers nothing at progress 0, half at 0.25 and all at 0.5, which is where the
        // scenes are swapped, so the swap is not seen.
        list.addFill(window, {}, DrawList::tintOf(_passage->transition.color, 1 - std::abs(2 * progress - 1)));
        return;
    }
    TexturePtr& picture = _passage->incomingPicture;
    if (!picture) picture = Texture::forPainting(_winSize);
    DrawList& incoming = picture->paint();
    // An opaque ground first, then the whole scene on it, so that the scene fades in as one
    // picture and its overlapping nodes do not show through each other.
    incoming.addFill(window, {}, DrawList::tintOf(kBlack, 1));
    _stack.back()->visit(incoming, {}, 1);
    _passage->outgoing->visit(list, {}, 1);
    list.addQuad(picture, window, window, {}, DrawList::tintOf(kWhite, progress));
}

bool Director::awaitsPictures(Node& scene) {
    // Recorded as it would be drawn, which also starts decoding whatever it shows.
    DrawList scratch;
    scratch.setView({{}, _winSize});
    scene.visit(scratch, {}, 1);
    // A held child's recording is rewound out of the list, so the list alone would miss it;
    // holdsPictures finds it in the tree.
    return scratch.awaitsPicturesSince({}) || scene.holdsPictures();
}

bool Director::holdsPassage() {
    if (_passage->waited + kTimeSlack >= kLongestWaitForPictures || !awaitsPictures(*_stack.back())) return false;
    _passage->waited += kTickSeconds;
    return true;
}

void Director::releaseRetired() {
    // A destructor may retire more.
    while (!_retired.empty()) std::exchange(_retired, {}).clear();
}

Director& director() {
    static Director instance;
    return instance;
}

}  // namespace engine
