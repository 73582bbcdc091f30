// The scanner's own settings before a scan, made from the options that the device offers through
// the imaging kit (which reads and sets them in its scanning helper): source, mode, resolution and
// the scan area, with a preview scan of the whole area to draw it on. What the device or the last
// scan on it chose is preselected; Scan keeps the choices in the profile for that device.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/Dialog.h"
#include "platform/imagekit/ImageKit.h"

class QComboBox;
class QDoubleSpinBox;
class QPushButton;

// One option of the device as the kit describes it.
struct ScanOption {
    QString name;
    QString type;  // "string", "int", "fixed" or "bool"
    QString unit;
    QJsonValue value;
    QJsonArray choices;  // the allowed values, or empty
    bool range = false;  // min, max and step hold the allowed values
    double min = 0, max = 0, step = 0;
};

// The scan area on the whole area of the device, over a preview picture when there is one; a drag
// draws a new area. Both rectangles are in the device's units.
class CScanAreaView : public QWidget {
    Q_OBJECT
public:
    CScanAreaView(const QRectF& whole, QWidget* parent = nullptr);
    void SetArea(const QRectF& area);
    void SetPicture(const QImage& picture);
    QRectF Area() const { return m_area; }
    // The device point under a pixel of the view, held within the whole area.
    QPointF DevicePoint(const QPoint& pixel) const;

signals:
    void areaDrawn(const QRectF& area);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRectF m_whole;
    QRectF m_area;
    QImage m_picture;
    QPointF m_anchor;
};

class CScanSettingsDlg : public CDialog {
    Q_OBJECT
public:
    // scan: the kit's scan handle; source: the device's name as the kit takes it; device: its
    // name as the operator sees it, which names its profile section.
    CScanSettingsDlg(int scan, const QByteArray& source, const QString& device, QWidget* parent = nullptr);
    ~CScanSettingsDlg() override;

    // Reads the device's options with the choices kept for it; false when the kit cannot.
    bool Load();
    // The choices as the kit sets them before the scan (IKSCANPARAM::pszSettings).
    QByteArray Settings() const;

    void OnInitDialog() override;
    // Keeps the choices in the profile and closes with IDOK.
    void OnOK() override;
    // Scans the whole area quickly and shows it behind the area.
    void Preview();

    // The control of an option: a list, or a number field; null when the device has none.
    QComboBox* Choice(const QString& name) const;
    QDoubleSpinBox* Number(const QString& name) const;
    const std::vector<ScanOption>& Options() const { return m_options; }
    const QImage& PreviewPicture() const { return m_preview; }

    // The profile section of a device's choices.
    static QString ProfileSection(const QString& device);

    QPushButton* m_btnScan;
    QPushButton* m_btnCancel;
    QPushButton* m_btnPreview = nullptr;
    CScanAreaView* m_areaView = nullptr;

private:
    const ScanOption* Option(const QString& name) const;
    bool ReadOptions(const QJsonObject& settings);
    void BuildControls();
    // The choices shown now, as a settings object.
    QJsonObject Choices() const;
    // A choice of the source or the mode can change what the others allow.
    void ChoiceChanged(const QString& name);
    void AreaEdited();
    void AreaDrawn(const QRectF& area);
    // The four corners' whole range, when the device has all of them with a range.
    bool WholeArea(QRectF& whole) const;
    static int PreviewCallback(HIKIMAGE image, int number, int reserved, intptr_t user);

    int m_nScan;
    QByteArray m_source;
    QString m_device;
    std::vector<ScanOption> m_options;
    QImage m_preview;
    QWidget* m_controls = nullptr;  // rebuilt whenever the options are read again
};
