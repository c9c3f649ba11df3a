/*
 * Turns a host call into a static Java call: `std::visit` hands each argument to `Marshal`, which
 * grows the signature and the value array together, and `invoke` then looks up the class and
 * method by them. The `LocalFrame` in `invoke` and in `textOf` drops local references and any
 * pending exception however the function returns. Text crosses as UTF-8 bytes in both directions.
 */
#include "host/jni/JavaBridge.h"

namespace host {
namespace {

constexpr const char* kStringType = "Ljava/lang/String;";

/// Frees the local references made while it lives, and swallows a pending exception.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : _env(env) { env->PushLocalFrame(32); }
    ~LocalFrame() {
        _env->ExceptionClear();
        _env->PopLocalFrame(nullptr);
    }

private:
    JNIEnv* _env;
};

// Goes through a byte array because `NewStringUTF` expects modified UTF-8, in which an emoji takes
// six bytes instead of four. The charset name is plain ASCII, which is the same in both.
jobject javaString(JNIEnv* env, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(length);
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass type = env->FindClass("java/lang/String");
    return env->NewObject(type, env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes,
                          env->NewStringUTF("UTF-8"));
}

/// Collects arguments as Java values, and their types as a signature.
struct Marshal {
    JNIEnv* env;
    std::string types;
    std::vector<jvalue> values;

    void add(const char* type, jvalue value) {
        types += type;
        values.push_back(value);
    }
    void operator()(bool value) { add("Z", {.z = value}); }
    void operator()(int value) { add("I", {.i = value}); }
    void operator()(float value) { add("F", {.f = value}); }
    void operator()(double value) { add("D", {.d = value}); }
    void operator()(const std::string& value) { add(kStringType, {.l = javaString(env, value)}); }
    // A bare null has no type of its own, so it counts as a null String; a method that declares
    // another class there is not found.
    void operator()(std::nullptr_t) { add(kStringType, {.l = nullptr}); }
};

}  // namespace

std::string JavaBridge::invoke(const engine::HostCall& call, bool returnsText) {
    const LocalFrame frame(_env);
    Marshal arguments{_env};
    for (const engine::HostArgument& argument : call.arguments) std::visit(arguments, argument);

    // An int and a text, with a text wanted back, give `(ILjava/lang/String;)Ljava/lang/String;`.
    const std::string signature = "(" + arguments.types + ")" + (returnsText ? kStringType : "V");
    jclass type = _env->FindClass(call.className.c_str());
    // A failed lookup leaves a Java error pending, and JNI permits very few calls in that state,
    // so a null class must not reach the method lookup. `frame` clears the error on return.
    jmethodID method = type ? _env->GetStaticMethodID(type, call.method.c_str(), signature.c_str()) : nullptr;
    if (!method) return {};
    if (!returnsText) {
        _env->CallStaticVoidMethodA(type, method, arguments.values.data());
        return {};
    }
    jobject result = _env->CallStaticObjectMethodA(type, method, arguments.values.data());
    // After a throw the result must not be used. Otherwise the text is copied out here, while
    // `frame` still holds the reference.
    return _env->ExceptionCheck() ? std::string() : textOf(_env, static_cast<jstring>(result));
}

std::string textOf(JNIEnv* env, jstring text) {
    if (!text) return {};
    const LocalFrame frame(env);
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    // An array length may not be asked for while an exception is pending, nor of the null array
    // that comes with it.
    if (env->ExceptionCheck()) return {};
    std::string converted(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(converted.size()), reinterpret_cast<jbyte*>(converted.data()));
    return converted;
}

}  // namespace host
