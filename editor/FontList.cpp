#include "editor/FontList.h"

#include <QComboBox>
#include <QFontDatabase>

#include <algorithm>

#include "app/Settings.h"
#include "platform/gdi/FontEngine.h"

namespace {

// The private fonts found by the last registration.
QStringList& RegisteredPrivateFonts()
{
    static QStringList names;
    return names;
}

}  // namespace

QStringList RegisterPrivateFonts(const QString& folder)
{
    QStringList found;
    for (const char* name : kPrivateFontNames)
        if (AddFontResourceEx(folder + QLatin1String(name) + QStringLiteral(".ttf"), FR_PRIVATE, nullptr) > 0)
            found << QLatin1String(name);
    RegisteredPrivateFonts() = found;
    return found;
}

QString PlainFamilyName(const QString& family)
{
    // Qt tags a family that several foundries make: "Nimbus Sans [urw]".
    if (family.endsWith(u']')) {
        const int tag = int(family.lastIndexOf(QStringLiteral(" [")));
        if (tag > 0)
            return family.left(tag);
    }
    return family;
}

QStringList EnumerateFontFaces()
{
    QStringList names;
    for (QFontDatabase::WritingSystem system : QFontDatabase::writingSystems())
        for (const QString& family : QFontDatabase::families(system))
            if (!family.startsWith(u'@') && QFontDatabase::isSmoothlyScalable(family))
                names << PlainFamilyName(family);
    // The drawing layer draws these Windows faces with their metric twins.
    const char* twins[][2] = {{"Arial", "Liberation Sans"},
                              {"Times New Roman", "Liberation Serif"},
                              {"Courier New", "Liberation Mono"}};
    for (const auto& twin : twins)
        if (QFontDatabase::hasFamily(QLatin1String(twin[1])))
            names << QLatin1String(twin[0]);
    names << RegisteredPrivateFonts();
    return names;
}

int FindStringPrefix(const QComboBox* list, const QString& prefix)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).startsWith(prefix, Qt::CaseInsensitive))
            return i;
    return -1;
}

void FillFontList(QComboBox* list)
{
    list->clear();
    QStringList names = EnumerateFontFaces();
    // A sorted list orders its entries without regard to case; equal neighbours are left once.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    names.erase(std::unique(names.begin(), names.end()), names.end());
    list->addItems(names);

    for (const char* name : {"QFroman-R", "QFgothic-R", "QFgothicR-R"}) {
        const int index = FindStringPrefix(list, QLatin1String(name));
        if (index >= 0) {
            list->removeItem(index);
            list->insertItem(0, QLatin1String(name));
        }
    }
    SelectDefaultFontEntry(list);
}

void SelectDefaultFontEntry(QComboBox* list)
{
    // A profile written while the lists held tagged names finds its family.
    int index = FindStringPrefix(list, PlainFamilyName(ProfileDefaultFont()));
    if (index < 0)
        index = FindStringPrefix(list, QStringLiteral("Arial"));
    if (index < 0)
        index = 0;
    list->setCurrentIndex(index < list->count() ? index : -1);
}
