#pragma once

#include <QWebEngineUrlRequestInterceptor>
#include <functional>
#include <optional>
#include <string>

namespace klickrun {

// Sees every request of the page as it leaves the browser (navigations of
// any frame, redirects, images, scripts, forms sent with GET): one that the
// check refuses is blocked, and the refusal is reported. A script's text
// cannot tell everything a page will request; this can.
class PasswordRequestGuard : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    // Gets the address as it is sent; answers the refusal, or nothing.
    using Check = std::function<std::optional<std::string>(const std::string& address)>;

    explicit PasswordRequestGuard(Check check, QObject* parent = nullptr)
        : QWebEngineUrlRequestInterceptor(parent), check_(std::move(check)) {}

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

signals:
    void requestRefused(const QString& refusal);

private:
    Check check_;
};

} // namespace klickrun
