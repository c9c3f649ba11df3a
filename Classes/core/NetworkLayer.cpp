/*
 * Wraps the engine's HTTP client so that each request is tied to a token held by its sender;
 * replacing the token cuts off the answers still due.
 */
#include "core/NetworkLayer.h"

#include "engine/net/Http.h"

void NetworkLayer::sendNetworkRequest(const Request& request, AnswerHandler handler) {
    engine::http().send({
        .url = request.address,
        .headers = request.headerLines,
        .onResponse =
            [handler = std::move(handler)](const engine::HttpResponse& response) {
                // A failed transfer passes on a default Answer, so the handler must expect one.
                handler(response.ok ? Answer(response.body) : Answer());
            },
        .owner = interest,
        .confidential = request.isConfidential,
        .maxBodyBytes = request.bodyLimit,
        .sideBySide = request.goesSideBySide,
    });
}

void NetworkLayer::sendLastingRequest(const Request& request, AnswerHandler handler) {
    // Lives until the program ends and keeps its first token, so no screen's departure cancels
    // these answers.
    static NetworkLayer clerk;
    clerk.sendNetworkRequest(request, std::move(handler));
}

void NetworkLayer::cleanNetworkRequests() {
    interest = std::make_shared<Interest>();
}
