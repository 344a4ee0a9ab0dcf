#pragma once
// The map of the STM-1 frame: two cycles M and M+1 byte by byte, the columns around the
// cursor enlarged, what the cursor's byte is, a TU-12 followed to its columns, the AU-4
// pointer moving the VC-4, and practice with generated tasks. It stands in for the main
// window while it is open; closing it (Escape, its close button) shows the main window.

#include "stmcourse/framemap/MapView.h"
#include "stmcourse/topics/FramePractice.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class TFrameOverview;
class TFrameStrip;
class TPointerWordView;

class TFKarta : public QWidget {
    Q_OBJECT
public:
    explicit TFKarta(QWidget* parent = nullptr);
    // The controls below are made when the window is first shown: a map not opened
    // costs no fonts, text layouts or pictures.
    void setVisible(bool visible) override;

    TFrameOverview* Map = nullptr;
    TFrameStrip* Strip = nullptr;
    TPointerWordView* PointerWord = nullptr;
    QSpinBox* PointerSpin = nullptr;
    QSlider* PointerSlider = nullptr;
    QSpinBox* FrameSpin = nullptr;
    QSpinBox* Tu12PointerSpin = nullptr;
    QSpinBox* KSpin = nullptr;
    QSpinBox* LSpin = nullptr;
    QSpinBox* MSpin = nullptr;
    QCheckBox* FollowBox = nullptr;
    QLabel* ColumnsLabel = nullptr;
    QLabel* InfoLabel = nullptr;
    QPushButton* NewTaskButton = nullptr;
    QPushButton* EndPracticeButton = nullptr;
    QLabel* ScoreLabel = nullptr;

    const shell::TMapView& View() const { return view_; }
    const topics::TFramePractice& Practice() const { return practice_; }
    // Whether a practice task is shown (answered or not).
    bool Practising() const { return practising_; }
    // The text of the last verdict, empty when none stands.
    const QString& Verdict() const { return verdict_; }

    // The handlers: a byte picked on the map (Enter, Space, a click), a new task, the
    // end of practice, and closing.
    void BytePicked(const topics::TFramePosition& position);
    void NewTaskClick();
    void EndPracticeClick();
    void FormClose();

signals:
    // Closing: the main window is to be shown again.
    void mainWindowWanted();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateContent();
    void CreateControls(QWidget* content);
    void SettingsChanged();
    void FollowChanged();
    void ApplyView();
    void ShowCursor();
    void Judged(const topics::TFrameVerdict& verdict);
    void SetTaskControls(bool taskOpen);

    shell::TMapView view_;
    topics::TFramePractice practice_;
    bool practising_ = false;
    bool taskAnnounced_ = false;
    QString verdict_;
    bool verdictRight_ = false;
    bool verdictFresh_ = false;
    QScrollArea* scroll_ = nullptr;
};

extern TFKarta* FKarta;
