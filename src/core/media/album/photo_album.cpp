/*
 * Describes the Album page's grid file to the generic RecordCollection. pictures() is the fixed
 * table of the columns and controls that belong to each of the six pictures. fields() turns that
 * table and the title into the column description. albumRules() adds the list's ordering,
 * numbering and hidden columns, and the constructor hands all three to the base class with the
 * file path.
 */
#include "media/album/photo_album.h"

#include <algorithm>

namespace norvane::media {

// Each slot pairs a path column with a caption column. The first five take paths 2–6 and captions
// 7–11, so the sixth takes 12 and 13, which is why ColumnCount is 14.
const std::array<PhotoAlbum::PictureSlot, PhotoAlbum::PictureCount>& PhotoAlbum::pictures() {
    // The sixth picture came later than the others: its columns follow the fifth caption.
    // clang-format off
    static const std::array<PictureSlot, PictureCount> slots{{
        {2, 7, "Edit1_Album", "Image1_Album", "AdvMemo1_Album", "PopupMenu1_Album", "Load Picture"},
        {3, 8, "Edit2_Album", "Image2_Album", "AdvMemo2_Album", "PopupMenu2_Album", "Load Picture"},
        {4, 9, "Edit3_Album", "Image3_Album", "AdvMemo3_Album", "PopupMenu3_Album", "Load Picture"},
        {5, 10, "Edit4_Album", "Image4_Album", "AdvMemo4_Album", "PopupMenu4_Album", "Load Picture"},
        {6, 11, "Edit5_Album", "Image5_Album", "AdvMemo5_Album", "PopupMenu5_Album", "Load Picture"},
        {12, 13, "Edit8_Album", "Image7a_Album", "AdvMemo6_Album", "PopupMenu7_Album", "Load Image"},
    }};
    // clang-format on
    return slots;
}

const storage::RecordDescription& PhotoAlbum::fields() {
    // The lambda runs once, on the first call; every album shares its result.
    static const storage::RecordDescription d = [] {
        using F = storage::RecordField;
        storage::RecordDescription out{QStringLiteral("StringGrid1_Album"), ColumnCount, 1, {}};
        out.fields.append(
            F(Title, QStringLiteral("Family Album Title:"), QStringLiteral("Edit6_Album")));
        for (const PictureSlot& s : pictures()) {
            out.fields.append(F(s.pathColumn, {}, QLatin1String(s.pathEdit)).hidden());
            // Each caption sits under its picture on the page, not in the title's form.
            out.fields.append(F(s.captionColumn, {}, QLatin1String(s.captionMemo))
                                  .label(QStringLiteral("Caption"))
                                  .memo()
                                  .show(storage::OnPage));
        }
        // Fields were appended as the title and then path and caption per picture (1, 2, 7, 3, 8,
        // …). Sorting puts them in column order 1, 2, 3 … 13, and column 0 gets no field.
        std::sort(out.fields.begin(), out.fields.end(),
                  [](const F& a, const F& b) { return a.column < b.column; });
        return out;
    }();
    return d;
}

namespace {

collections::CollectionRules albumRules() {
    collections::CollectionRules r;
    r.sortColumn = -1; // a new album goes to the bottom
    r.numbered = true;
    r.captionColumn = PhotoAlbum::Title;
    // Columns 2 through 13, every path and caption, go into hiddenColumns, leaving only the number
    // and the title out of it.
    for (int c = 2; c < PhotoAlbum::ColumnCount; ++c)
        r.hiddenColumns.append(c);
    r.unreadableWhat = QStringLiteral("the album list");
    r.messages.noRecord = QStringLiteral("Choose an album in the list first.");
    return r;
}

} // namespace

PhotoAlbum::PhotoAlbum(QString albumFile)
    : RecordCollection(fields(), std::move(albumFile), albumRules()) {}

} // namespace norvane::media
