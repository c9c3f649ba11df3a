#pragma once

#include <functional>
#include <memory>

#include "core/Answer.h"
#include "core/Request.h"

/// The second base of every screen and list row that waits for answers. A handler may capture `this`: answers that
/// are still on their way when the object goes, or when it calls `cleanNetworkRequests`, reach no one.
class NetworkLayer {
public:
    using AnswerHandler = std::function<void(const Answer&)>;

    /// The handler runs once, on the main thread, whether or not the transfer succeeded.
    void sendNetworkRequest(const Request& request, AnswerHandler handler);

    /// For what the server hands out only once: the answer counts even when the screen that asked has gone, so the
    /// handler must not capture it.
    static void sendLastingRequest(const Request& request, AnswerHandler handler);

    /// Drops every pending answer. Screens call it when they leave the stage.
    void cleanNetworkRequests();

protected:
    NetworkLayer() = default;
    NetworkLayer(const NetworkLayer&) = delete;
    NetworkLayer& operator=(const NetworkLayer&) = delete;
    ~NetworkLayer() = default;

    /// Expires with the pending answers, for work that follows an answer and should reach no one either.
    std::weak_ptr<const void> answerOwner() const { return interest; }

private:
    /// Pending requests watch this; their answers count only while it lives.
    struct Interest {};
    std::shared_ptr<Interest> interest = std::make_shared<Interest>();
};
