#pragma once

#include "support/ZipWriter.h"

#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// The operator's four history archives (newest era first) as the operator
// publishes them: a ZIP per era with one CSV member, CR LF line ends,
// Windows-1252 text, every line ending in ";". Built from the files in
// QUELLMAR_FDJ_DIR, which are the same history with LF ends.
struct OperatorArchive {
    std::string member;
    // Header line and data lines (newest draw first), without line ends.
    std::vector<std::string> lines;

    // The CSV as published: CR LF, Windows-1252 ("€" as byte 0x80).
    std::string csv() const {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        std::string bytes;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text.compare(i, 3, "\xE2\x82\xAC") == 0) {
                bytes += '\x80';
                i += 2;
            } else {
                bytes += text[i];
            }
        }
        return bytes;
    }
    std::string zip(const std::filesystem::path& scratch) const {
        const std::filesystem::path file = scratch / (member + ".zip");
        writeZip(file, {{member, csv()}});
        return readWhole(file);
    }
    // The field `column` (by header name) of data line `line` (0: the newest draw).
    std::string get(std::size_t line, const std::string& column) const {
        const auto [start, length] = span(lines[line + 1], columnIndex(column));
        return lines[line + 1].substr(start, length);
    }
    void set(std::size_t line, const std::string& column, const std::string& value) {
        const auto [start, length] = span(lines[line + 1], columnIndex(column));
        lines[line + 1].replace(start, length, value);
    }
    std::size_t columnIndex(const std::string& column) const {
        const std::string& header = lines.front();
        for (std::size_t index = 0;; ++index) {
            const auto [start, length] = span(header, index);
            if (start == std::string::npos)
                throw std::runtime_error("no column " + column);
            if (header.compare(start, length, column) == 0)
                return index;
        }
    }

private:
    static std::pair<std::size_t, std::size_t> span(const std::string& line, std::size_t index) {
        std::size_t start = 0;
        for (std::size_t i = 0; i < index; ++i) {
            start = line.find(';', start);
            if (start == std::string::npos)
                return {std::string::npos, 0};
            ++start;
        }
        const std::size_t end = line.find(';', start);
        return {start, (end == std::string::npos ? line.size() : end) - start};
    }
};

inline std::array<OperatorArchive, 4> operatorArchives() {
    const std::array<const char*, 4> members = {"loto_201911.csv", "loto_201902.csv",
                                                "loto2017.csv", "nouveau_loto.csv"};
    std::array<OperatorArchive, 4> archives;
    for (std::size_t i = 0; i < members.size(); ++i) {
        archives[i].member = members[i];
        std::string line;
        for (const char c : readWhole(std::filesystem::path(QUELLMAR_FDJ_DIR) / members[i])) {
            if (c != '\n') {
                line += c;
                continue;
            }
            archives[i].lines.push_back(line);
            line.clear();
        }
        // The currency as the operator writes it in its Windows-1252 files.
        for (std::size_t l = 1; l < archives[i].lines.size(); ++l)
            archives[i].set(l - 1, "devise", "\xE2\x82\xAC");
    }
    // The oldest era knows the Joker+ number as "Jokerplus indisponible" where
    // there was none.
    archives[3].set(5, "numero_jokerplus", "Jokerplus indisponible");
    return archives;
}

// A self-signed certificate for 127.0.0.1 made with openssl for this test
// run, and the server's TLS configuration with it.
class TestCertificate {
public:
    TestCertificate() {
        const QString key = dir_.filePath("key.pem");
        const QString cert = dir_.filePath("cert.pem");
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key,
                                  "-out", cert, "-days", "3650", "-subj", "/CN=127.0.0.1",
                                  "-addext", "subjectAltName=IP:127.0.0.1"});
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
            throw std::runtime_error("openssl could not make the test certificate: " +
                                     openssl.readAllStandardError().toStdString());
        pem_ = readWhole(cert.toStdString());
        tls_ = QSslConfiguration::defaultConfiguration();
        tls_.setLocalCertificate(QSslCertificate(QByteArray::fromStdString(pem_)));
        tls_.setPrivateKey(
            QSslKey(QByteArray::fromStdString(readWhole(key.toStdString())), QSsl::Rsa));
        tls_.setPeerVerifyMode(QSslSocket::VerifyNone);
    }
    // For the client's trust.
    const std::string& pem() const { return pem_; }
    const QSslConfiguration& serverConfiguration() const { return tls_; }

private:
    QTemporaryDir dir_;
    std::string pem_;
    QSslConfiguration tls_;
};

} // namespace testsupport
