#pragma once

#include <jni.h>

#include "engine/host/HostBridge.h"

namespace host {

/// Makes the game's host calls as calls of static Java methods, looked up each time by name and by the signature that
/// the arguments spell. A method that is missing or throws does nothing. For the Java thread that ticks the game.
class JavaBridge final : public engine::HostBridge {
public:
    explicit JavaBridge(JNIEnv* env) : _env(env) {}

    void call(const engine::HostCall& call) override { invoke(call, false); }
    std::string callForText(const engine::HostCall& call) override { return invoke(call, true); }

private:
    std::string invoke(const engine::HostCall& call, bool returnsText);

    JNIEnv* _env;
};

/// In true UTF-8, which JNI's own conversion is not. Null gives an empty text.
std::string textOf(JNIEnv* env, jstring text);

}  // namespace host
