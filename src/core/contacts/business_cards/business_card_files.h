#pragma once

#include "storage/io_result.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace norvane::contacts {

// The folder of scanned business cards in the data folder; plain picture files, no index.
inline constexpr char BusinessCardFolder[] = "Card_Photos\\photos";

enum class CardKind { Jpeg, Bitmap };
// The file name patterns of one kind of card picture ("*.jpg", "*.jpeg").
QStringList cardPatterns(CardKind kind);

// The file a card chosen as `name` is saved to: the name as it is when it ends in a picture
// extension this program can write (".jpg", ".bmp", ".png", ...), else the name with ".jpg".
QString cardFileName(const QString& name);

// Writes the card in the format its extension names (a real JPEG for ".jpg", a bitmap for
// ".bmp"), replacing the file only once the new one is complete.
storage::IoResult writeCardPicture(const QImage& picture, const QString& path);

} // namespace norvane::contacts
