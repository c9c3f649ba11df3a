// The game as a library under a Java host. One Java thread starts, ticks and stops it through com.bk.zuzez.Engine;
// the seven answers of the store, the life cycle and the social network may come on any thread, and are carried out
// ahead of the next tick.

#include <algorithm>
#include <mutex>

#include "core/AppDelegate.h"
#include "core/HostCallbacks.h"
#include "core/Settings.h"
#include "engine/app/Log.h"
#include "engine/app/Runtime.h"
#include "host/jni/JavaBridge.h"

using host::textOf;

namespace {

// Whatever lives from start to stop. The bridge is attached once the members exist, and detached
// before the first of them is destroyed.
struct HostedGame {
    HostedGame(JNIEnv* env, engine::Runtime::Options options) : bridge(env), runtime(std::move(options)) {
        engine::attachHostBridge(&bridge);
    }
    ~HostedGame() { engine::attachHostBridge(nullptr); }

    // Members are destroyed from the last to the first: the runtime closes while the application
    // it launched and the bridge still exist.
    host::JavaBridge bridge;
    AppDelegate application;
    engine::Runtime runtime;
};

// Guards the pointer `game`, which one thread sets and clears while others post through it.
std::mutex gameMutex;
std::unique_ptr<HostedGame> game;

// An answer that comes before start or after stop finds no game and is dropped.
void post(std::function<void()> task) {
    const std::lock_guard lock(gameMutex);
    if (game) game->runtime.post(std::move(task));
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_bk_zuzez_Engine_start(JNIEnv* env, jclass, jstring assetRoot, jstring dataDir,
                                                          jstring server) {
    try {
        const std::lock_guard lock(gameMutex);
        // A second start is refused and leaves the running game as it is.
        if (game) return JNI_FALSE;
        // If the constructor throws, `game` stays empty, and start may be tried again.
        game = std::make_unique<HostedGame>(env, engine::Runtime::Options{.assetRoot = textOf(env, assetRoot),
                                                                          .dataDir = textOf(env, dataDir),
                                                                          .mode = engine::Window::Mode::Offscreen});
    } catch (const std::exception& error) {
        // A C++ exception must not pass through a JNI call into Java, so it ends here as a logged
        // line and a false result.
        engine::logError("{}", error.what());
        return JNI_FALSE;
    }
    // Set before launch, so that the game finds its addresses when it begins.
    settings = Settings().completedFor(textOf(env, server));
    return game->runtime.launch(game->application);
}

JNIEXPORT void JNICALL Java_com_bk_zuzez_Engine_tick(JNIEnv*, jclass) {
    // Takes no lock: `game` changes only on the thread that also ticks, and holding the mutex for
    // a whole frame would keep the other threads' answers waiting.
    if (game) game->runtime.tick();
}

JNIEXPORT void JNICALL Java_com_bk_zuzez_Engine_stop(JNIEnv* env, jclass type) {
    // One last tick carries out the answers already posted, such as a pause, before the game goes.
    // It comes before the lock.
    Java_com_bk_zuzez_Engine_tick(env, type);
    const std::lock_guard lock(gameMutex);
    game.reset();
}

JNIEXPORT void JNICALL Java_com_bk_zuzez_quellin_IAPResponseCREDITS(JNIEnv*, jobject, jint product) {
    post([product] { HostCallbacks::coinsPurchased(product); });
}

JNIEXPORT void JNICALL Java_com_bk_zuzez_quellin_IAPResponseMonthlyCard(JNIEnv*, jobject) {
    post(HostCallbacks::monthlyCardPurchased);
}

JNIEXPORT void JNICALL Java_com_bk_zuzez_quellin_IAPResponseLizard(JNIEnv*, jobject) {
    post(HostCallbacks::lizardBankPurchased);
}

JNIEXPORT void JNICALL Java_com_bk_zuzez_quellin_IAPResponseFailed(JNIEnv*, jobject) {
    post(HostCallbacks::purchaseFailed);
}

JNIEXPORT void JNICALL Java_com_bk_zuzez_quellin_pauseGame(JNIEnv*, jobject) {
    post(HostCallbacks::pauseGame);
}

JNIEXPORT void JNICALL Java_com_bk_facebook_FacebookConnectPlugin_nativeCallback(JNIEnv* env, jobject, jint code,
                                                                                 jstring profileURL, jint flag) {
    // The text is copied here, as `env` belongs to this thread and the Java string is valid only
    // until this call returns.
    post([code, url = textOf(env, profileURL), flag] { HostCallbacks::loginFinished(code, url, flag); });
}

JNIEXPORT void JNICALL Java_com_bk_facebook_FacebookSendRequestsPlugin_nativeInviteCallback(JNIEnv* env, jobject,
                                                                                            jobjectArray ids,
                                                                                            jint count) {
    std::vector<std::string> invited;
    // The smaller number holds: a count of 5 with an array of 3 reads 3. A null array is caught
    // before its length is asked for, and gives an empty list, which is posted all the same.
    for (jsize index = 0; ids && index < std::min(count, env->GetArrayLength(ids)); ++index) {
        jobject id = env->GetObjectArrayElement(ids, index);
        if (id) invited.push_back(textOf(env, static_cast<jstring>(id)));
        // Local references otherwise last until the call returns, and a long list could use up the
        // room that the Java machine has for them.
        env->DeleteLocalRef(id);
    }
    post([invited] { HostCallbacks::friendsInvited(invited); });
}

}  // extern "C"
