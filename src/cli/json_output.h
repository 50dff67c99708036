#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace norvane::cli {

// Prints compact JSON and a newline on stdout.
void printJson(const QJsonObject& object);
void printJson(const QJsonArray& array);
// Prints one line on stderr.
void printError(const QString& message);

} // namespace norvane::cli
