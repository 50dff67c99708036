/*
 * Writes JSON and error text as UTF-8 bytes. printJson sends compact JSON and a newline to stdout
 * and flushes, so each document is out before anything later, and printError writes one line to
 * stderr.
 */
#include "cli/json_output.h"

#include <QJsonDocument>
#include <cstdio>

namespace norvane::cli {

namespace {
void printDocument(const QJsonDocument& doc) {
    const QByteArray bytes = doc.toJson(QJsonDocument::Compact);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
} // namespace

void printJson(const QJsonObject& object) {
    printDocument(QJsonDocument(object));
}
void printJson(const QJsonArray& array) {
    printDocument(QJsonDocument(array));
}

void printError(const QString& message) {
    const QByteArray bytes = message.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fputc('\n', stderr);
}

} // namespace norvane::cli
