#pragma once

#include "view/MFixedSizeDialog.h"

#include <QIcon>
#include <QSize>

#include <memory>

class MSystemWatcher;
class QLabel;
class QPushButton;

// The About box: the logo banner across the top, the edition's name and
// version, the copyright notices and a link to the toolkit's own About box.
// It follows pixel-ratio and palette changes while it is open.
class MAboutBox : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MAboutBox(QWidget* parent = nullptr);
    ~MAboutBox() override;

    // "Version 3.07", with " (x64)" when the build names its architecture.
    static QString versionText();

    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    void on_qtLabel_linkActivated(const QString& link);
    // The three notices in the scheme's dimmed text colour.
    void updateText();
    // The logo at the dialog's width and device pixel ratio.
    void updateBanner();

private:
    struct Form;
    std::unique_ptr<Form> ui;
    MSystemWatcher* watcher = nullptr;
    QIcon logo;
    QSize bannerSize{535, 115};
};
