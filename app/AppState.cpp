#include "app/AppState.h"

#include <QDir>

QString BaseFolder;
int LanguageIndex = 0;
int Edition = 0;
int Units = 0;
double MinimumFontSize = 0.0;
int LoadedFileVersion = 0;
int RenderForOutput = 0;
int RenderPass = 0;
int RenderLabel = 0;
int RenderForProof = 0;
int PurpleInk = 0;
QString DieModelCode;

int EditionFromFileName(const QString& fileName)
{
    if (fileName == u"GlyphoryLV" || fileName == u"GlyphoryLV.exe")
        return kEditionLV;
    if (fileName == u"GlyphoryPVN" || fileName == u"GlyphoryPVN.exe")
        return kEditionPVN;
    return kEditionStandard;
}

int StampModelCountForEdition(int edition)
{
    return edition == kEditionLV ? 6 : edition == kEditionPVN ? 29 : 24;
}

double MinimumFontSizeForEdition(int edition)
{
    return edition == kEditionLV ? 6.0 : 8.0;
}

QString WorkFolder()
{
    const char16_t* own = Edition == kEditionLV    ? u"GlyphoryLV.work/"
                          : Edition == kEditionPVN ? u"GlyphoryPVN.work/"
                                                   : nullptr;
    if (!own)
        return BaseFolder;
    const QString folder = BaseFolder + QString::fromUtf16(own);
    QDir().mkpath(folder);
    return folder;
}

QString WorkFile(const QString& name)
{
    return WorkFolder() + name;
}
