#include "platform/gdi/FontEngine.h"

#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QTextLayout>
#include <QtEndian>
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <tuple>

namespace gdi {

namespace {

const QString kFallbackFamily = QStringLiteral("DejaVu Sans");
constexpr int kMaxFontPixels = 32767;

struct PrivateFont {
    int id = -1;
    QStringList families;
};

// Private fonts by file path, and face name -> family for their file names.
std::map<QString, PrivateFont>& PrivateFonts()
{
    static std::map<QString, PrivateFont> fonts;
    return fonts;
}

QHash<QString, QString>& PrivateNames()
{
    static QHash<QString, QString> names;
    return names;
}

QHash<QString, QString>& MappedNames()
{
    static QHash<QString, QString> names;
    return names;
}

quint16 U16(const QByteArray& t, int offset)
{
    if (offset + 2 > t.size())
        return 0;
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(t.constData()) + offset);
}

qint16 S16(const QByteArray& t, int offset)
{
    return qint16(U16(t, offset));
}

qint32 S32(const QByteArray& t, int offset)
{
    if (offset + 4 > t.size())
        return 0;
    return qFromBigEndian<qint32>(reinterpret_cast<const uchar*>(t.constData()) + offset);
}

QFont FontFor(const QString& family, bool bold, bool italic, int pixelSize)
{
    QFont f(family);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    f.setItalic(italic);
    f.setKerning(false);
    // Width comes from the layer's own horizontal scale, never from a condensed face.
    f.setStretch(QFont::Unstretched);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setPixelSize(pixelSize);
    return f;
}

bool IsArabic(char16_t c)
{
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF)
        || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool IsThai(char16_t c)
{
    return c >= 0x0E00 && c <= 0x0E7F;
}

bool NeedsShaping(const QString& text)
{
    for (QChar qc : text) {
        char16_t c = qc.unicode();
        if ((c >= 0x0300 && c <= 0x036F) || (c >= 0x0590 && c <= 0x08FF) || IsThai(c)
            || (c >= 0x200C && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)
            || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) || (c >= 0xD800 && c <= 0xDFFF))
            return true;
    }
    return false;
}

// Characters that need no glyph of their own: controls and the direction and joining marks.
bool NeedsNoGlyph(char16_t c)
{
    return c < 0x20 || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E)
        || (c >= 0x2066 && c <= 0x2069) || (c >= 0xD800 && c <= 0xDFFF);
}

int MissingGlyphs(const FontFace* face, const QString& text)
{
    int missing = 0;
    for (QChar qc : text)
        if (!NeedsNoGlyph(qc.unicode()) && !face->Covers(qc.unicode()))
            ++missing;
    return missing;
}

// The companion faces by script (0 Arabic, 1 Thai), bold and italic, once looked up.
std::map<std::tuple<int, bool, bool>, const FontFace*>& Companions()
{
    static std::map<std::tuple<int, bool, bool>, const FontFace*> faces;
    return faces;
}

const FontFace* Companion(int script, bool bold, bool italic)
{
    auto key = std::make_tuple(script, bold, italic);
    auto it = Companions().find(key);
    if (it != Companions().end())
        return it->second;
    const QStringList families = script == 0
        ? QStringList {QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Naskh Arabic")}
        : QStringList {QStringLiteral("Loma"), QStringLiteral("Garuda"), QStringLiteral("Noto Sans Thai")};
    const FontFace* face = nullptr;
    for (const QString& f : families)
        if (QFontDatabase::hasFamily(f)) {
            face = FontFace::Resolve(f, bold, italic);
            break;
        }
    Companions().emplace(key, face);
    return face;
}

// The face that shows the string: the font's own, or a companion face of the string's script
// when the own face lacks some of its characters and the companion lacks fewer.
const FontFace* FaceForText(const RealizedFont& font, const QString& text)
{
    const FontFace* face = font.face;
    int missing = MissingGlyphs(face, text);
    if (missing == 0)
        return face;
    bool arabic = false, thai = false;
    for (QChar qc : text) {
        arabic = arabic || IsArabic(qc.unicode());
        thai = thai || IsThai(qc.unicode());
    }
    bool bold = font.log.lfWeight >= 600, italic = font.log.lfItalic != 0;
    for (int script : {0, 1}) {
        const FontFace* c = (script == 0 ? arabic : thai) ? Companion(script, bold, italic) : nullptr;
        if (!c)
            continue;
        int m = MissingGlyphs(c, text);
        if (m < missing) {
            face = c;
            missing = m;
        }
    }
    return face;
}

struct Shaped {
    std::vector<quint32> glyphs;
    std::vector<QPointF> positions;  // font units
    double width = 0;
};

// Shaping results in font units, which do not depend on the size.
const Shaped& Shape(const FontFace* face, const QString& text)
{
    static std::map<std::pair<const FontFace*, QString>, Shaped> cache;
    auto key = std::make_pair(face, text);
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    if (cache.size() > 4096)
        cache.clear();
    Shaped s;
    QFont f = FontFor(face->family, face->boldFace, face->italicFace, int(face->unitsPerEm));
    QTextLayout layout(text, f);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(false);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1e9);
    layout.endLayout();
    if (line.isValid()) {
        double ascent = line.ascent();
        s.width = line.horizontalAdvance();
        const QList<QGlyphRun> runs = line.glyphRuns();
        for (const QGlyphRun& run : runs) {
            const QList<quint32> idx = run.glyphIndexes();
            const QList<QPointF> pos = run.positions();
            for (qsizetype i = 0; i < idx.size() && i < pos.size(); ++i) {
                s.glyphs.push_back(idx[i]);
                s.positions.push_back(QPointF(pos[i].x(), pos[i].y() - ascent));
            }
        }
    }
    return cache.emplace(key, std::move(s)).first->second;
}

}  // namespace

// ---- FontFace

const FontFace* FontFace::Resolve(const QString& family, bool bold, bool italic)
{
    static std::vector<std::unique_ptr<FontFace>> owned;
    static std::map<std::tuple<QString, bool, bool>, const FontFace*> faces;
    auto key = std::make_tuple(family.toLower(), bold, italic);
    auto it = faces.find(key);
    if (it != faces.end())
        return it->second;

    QRawFont raw = QRawFont::fromFont(FontFor(family, bold, italic, 100));
    if (!raw.isValid() && family != kFallbackFamily) {
        const FontFace* fallback = Resolve(kFallbackFamily, bold, italic);
        faces[key] = fallback;
        return fallback;
    }
    auto face = std::make_unique<FontFace>();
    face->family = raw.isValid() ? raw.familyName() : family;
    face->unitsPerEm = raw.isValid() && raw.unitsPerEm() > 0 ? raw.unitsPerEm() : 2048;
    if (raw.isValid())
        raw.setPixelSize(face->unitsPerEm);
    face->m_raw = raw;

    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray hhea = raw.fontTable("hhea");
    const QByteArray post = raw.fontTable("post");
    if (os2.size() >= 78) {
        face->avgCharWidth = S16(os2, 2);
        face->weightClass = U16(os2, 4);
        face->winAscent = U16(os2, 74);
        face->winDescent = U16(os2, 76);
        quint16 selection = U16(os2, 62);
        face->italicFace = (selection & 0x0201) != 0;
    }
    if (face->winAscent + face->winDescent <= 0) {
        face->winAscent = hhea.size() >= 8 ? S16(hhea, 4) : face->unitsPerEm * 0.9;
        face->winDescent = hhea.size() >= 8 ? -S16(hhea, 6) : face->unitsPerEm * 0.2;
    }
    if (hhea.size() >= 12)
        face->maxAdvance = U16(hhea, 10);
    if (post.size() >= 12) {
        if (S32(post, 4) != 0)
            face->italicFace = true;
        face->underlinePosition = S16(post, 8);
        face->underlineThickness = S16(post, 10);
    }
    if (face->underlineThickness <= 0) {
        face->underlineThickness = face->unitsPerEm / 20;
        face->underlinePosition = -face->unitsPerEm / 10;
    }
    if (face->avgCharWidth <= 0)
        face->avgCharWidth = face->AdvanceOf(face->GlyphFor(u'x').index);
    face->boldFace = face->weightClass >= 600;
    const FontFace* result = face.get();
    owned.push_back(std::move(face));
    faces[key] = result;
    return result;
}

FontFace::Glyph FontFace::GlyphFor(char16_t code) const
{
    auto it = m_glyphs.find(code);
    if (it != m_glyphs.end())
        return it->second;
    Glyph g;
    if (m_raw.isValid()) {
        QChar c(code);
        quint32 index = 0;
        int n = 1;
        if (m_raw.glyphIndexesForChars(&c, 1, &index, &n) && n == 1)
            g.index = index;
        g.advance = AdvanceOf(g.index);
    }
    m_glyphs.emplace(code, g);
    return g;
}

double FontFace::AdvanceOf(quint32 index) const
{
    auto it = m_advances.find(index);
    if (it != m_advances.end())
        return it->second;
    double adv = 0;
    if (m_raw.isValid()) {
        QPointF a;
        if (m_raw.advancesForGlyphIndexes(&index, &a, 1, QRawFont::UseDesignMetrics))
            adv = a.x();
    }
    m_advances.emplace(index, adv);
    return adv;
}

const std::vector<QPolygonF>& FontFace::Outline(quint32 index) const
{
    auto it = m_outlines.find(index);
    if (it != m_outlines.end())
        return it->second;
    std::vector<QPolygonF> polys;
    if (m_raw.isValid()) {
        const QList<QPolygonF> sub = m_raw.pathForGlyph(index).toSubpathPolygons();
        polys.assign(sub.begin(), sub.end());
    }
    return m_outlines.emplace(index, std::move(polys)).first->second;
}

// ---- names

QString MapFaceName(const QString& faceName)
{
    const QString key = faceName.toLower();
    QHash<QString, QString>& mapped = MappedNames();
    auto it = mapped.constFind(key);
    if (it != mapped.constEnd())
        return *it;
    static const QHash<QString, QString> table = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
    };
    QString family;
    auto p = PrivateNames().constFind(key);
    if (p != PrivateNames().constEnd())
        family = *p;
    else if (table.contains(key) && QFontDatabase::hasFamily(table.value(key)))
        family = table.value(key);
    else if (!faceName.isEmpty() && QFontDatabase::hasFamily(faceName))
        family = faceName;
    else
        family = kFallbackFamily;
    mapped.insert(key, family);
    return family;
}

// ---- realisation

namespace {

RealizedFont MakeRealizedFont(const LOGFONT& font, int heightDevice, int widthDevice, int logPixelsY)
{
    RealizedFont f;
    f.log = font;
    bool bold = font.lfWeight >= 600;
    bool italic = font.lfItalic != 0;
    f.face = FontFace::Resolve(MapFaceName(font.lfFaceName), bold, italic);
    const FontFace& face = *f.face;
    double cellUnits = face.winAscent + face.winDescent;
    if (heightDevice == 0)
        heightDevice = MulDiv(16, logPixelsY > 0 ? logPixelsY : 96, 96);
    // Sizes and stretches far beyond any face come only from damaged documents.
    heightDevice = std::clamp(heightDevice, -kMaxFontPixels, kMaxFontPixels);
    if (heightDevice < 0) {
        f.em = -heightDevice;
        double s = f.em / face.unitsPerEm;
        f.ascent = int(std::lround(face.winAscent * s));
        f.descent = int(std::lround(face.winDescent * s));
        f.height = f.ascent + f.descent;
    } else {
        f.em = cellUnits > 0 ? heightDevice * face.unitsPerEm / cellUnits : heightDevice;
        double s = f.em / face.unitsPerEm;
        f.height = heightDevice;
        f.ascent = int(std::lround(face.winAscent * s));
        f.descent = f.height - f.ascent;
    }
    f.internalLeading = f.height - int(std::lround(f.em));
    double natural = face.avgCharWidth * f.em / face.unitsPerEm;
    if (widthDevice > 0 && natural > 0)
        f.widthScale = std::clamp(widthDevice / natural, 1.0 / 64, 64.0);
    f.aveCharWidth = int(std::lround(natural * f.widthScale));
    f.maxCharWidth = int(std::lround(face.maxAdvance * f.ScaleX()));
    f.synthBold = bold && !face.boldFace;
    f.synthItalic = italic && !face.italicFace;
    f.weight = font.lfWeight == 0 ? FW_NORMAL : int(font.lfWeight);
    return f;
}

struct RealizeKey {
    LOGFONT font;
    int height, width, logPixels;
    bool operator==(const RealizeKey&) const = default;
};

struct RealizeKeyHash {
    size_t operator()(const RealizeKey& k) const
    {
        const LOGFONT& f = k.font;
        size_t h = qHash(f.lfFaceName);
        const long long parts[] = {f.lfHeight, f.lfWidth, f.lfEscapement, f.lfOrientation, f.lfWeight,
            f.lfItalic | f.lfUnderline << 8 | f.lfStrikeOut << 16 | (long long)f.lfCharSet << 24,
            f.lfOutPrecision | f.lfClipPrecision << 8 | f.lfQuality << 16 | (long long)f.lfPitchAndFamily << 24,
            k.height, k.width, k.logPixels};
        for (long long v : parts)
            h = (h ^ size_t(v)) * 0x100000001B3ull;
        return h;
    }
};

// Realised fonts by their arguments; they depend on the set of fonts through the face names.
std::unordered_map<RealizeKey, std::shared_ptr<const RealizedFont>, RealizeKeyHash>& RealizedFonts()
{
    static std::unordered_map<RealizeKey, std::shared_ptr<const RealizedFont>, RealizeKeyHash> fonts;
    return fonts;
}

unsigned g_fontSetGeneration = 0;

// What depends on the installed and private fonts, forgotten when they change.
void ForgetFontSet()
{
    ++g_fontSetGeneration;
    MappedNames().clear();
    Companions().clear();
    RealizedFonts().clear();
}

}  // namespace

unsigned FontSetGeneration() { return g_fontSetGeneration; }

std::shared_ptr<const RealizedFont> RealizeFont(const LOGFONT& font, int heightDevice, int widthDevice, int logPixelsY)
{
    auto& fonts = RealizedFonts();
    RealizeKey key {font, heightDevice, widthDevice, logPixelsY};
    auto it = fonts.find(key);
    if (it != fonts.end())
        return it->second;
    // Every size of every zoom is kept: a bound keeps window resizing from piling them up.
    if (fonts.size() >= 8192)
        fonts.clear();
    auto made = std::make_shared<const RealizedFont>(MakeRealizedFont(font, heightDevice, widthDevice, logPixelsY));
    fonts.emplace(std::move(key), made);
    return made;
}

namespace {

// The face and scales of a run; the glyphs of simple text one by one to each (index, pen position)
// and the advance. Shaped text gives its shaping instead.
template <class Each>
int WalkRun(const RealizedFont& font, const QString& text, TextRun& run, const Shaped** shaped, Each&& each)
{
    run.face = FaceForText(font, text);
    run.scaleY = font.em / run.face->unitsPerEm;
    run.scaleX = run.scaleY * font.widthScale;
    if (!NeedsShaping(text)) {
        long long x = 0;
        for (QChar qc : text) {
            FontFace::Glyph g = run.face->GlyphFor(qc.unicode());
            each(g.index, x);
            x = std::min<long long>(x + std::llround(g.advance * run.scaleX), INT_MAX / 2);
        }
        return int(x);
    }
    const Shaped& s = Shape(run.face, text);
    *shaped = &s;
    return int(std::min<double>(std::lround(s.width * run.scaleX), INT_MAX / 2));
}

}  // namespace

TextRun LayoutText(const RealizedFont& font, const QString& text)
{
    TextRun run;
    const Shaped* shaped = nullptr;
    run.glyphs.reserve(size_t(text.size()));
    run.positions.reserve(size_t(text.size()));
    run.advance = WalkRun(font, text, run, &shaped, [&](quint32 glyph, long long x) {
        run.glyphs.push_back(glyph);
        run.positions.push_back(QPointF(double(x), 0));
    });
    if (shaped) {
        run.glyphs = shaped->glyphs;
        run.positions.clear();
        run.positions.reserve(shaped->positions.size());
        for (const QPointF& p : shaped->positions)
            run.positions.push_back(QPointF(std::lround(p.x() * run.scaleX), std::lround(p.y() * run.scaleY)));
    }
    return run;
}

int TextAdvance(const RealizedFont& font, const QString& text)
{
    TextRun run;
    const Shaped* shaped = nullptr;
    return WalkRun(font, text, run, &shaped, [](quint32, long long) {});
}

}  // namespace gdi

int AddFontResourceEx(const QString& path, DWORD flags, void*)
{
    (void)flags;
    QFileInfo info(path);
    if (!info.isFile())
        return 0;
    QString key = info.absoluteFilePath();
    auto& fonts = gdi::PrivateFonts();
    if (fonts.count(key))
        return int(fonts[key].families.size());
    int id = QFontDatabase::addApplicationFont(key);
    if (id < 0)
        return 0;
    QStringList families = QFontDatabase::applicationFontFamilies(id);
    fonts[key] = gdi::PrivateFont {id, families};
    // The face is known by its family and by its file's name ("QFgothic-R" for QFgothic-R.ttf).
    if (!families.isEmpty()) {
        gdi::PrivateNames().insert(info.completeBaseName().toLower(), families.first());
        for (const QString& f : families)
            gdi::PrivateNames().insert(f.toLower(), f);
    }
    gdi::ForgetFontSet();
    return int(families.size());
}

BOOL RemoveFontResourceEx(const QString& path, DWORD, void*)
{
    QString key = QFileInfo(path).absoluteFilePath();
    auto& fonts = gdi::PrivateFonts();
    auto it = fonts.find(key);
    if (it == fonts.end())
        return FALSE;
    QFontDatabase::removeApplicationFont(it->second.id);
    gdi::PrivateNames().remove(QFileInfo(key).completeBaseName().toLower());
    for (const QString& f : it->second.families)
        gdi::PrivateNames().remove(f.toLower());
    fonts.erase(it);
    gdi::ForgetFontSet();
    return TRUE;
}
