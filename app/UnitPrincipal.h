#pragma once

// The calculator's one window.
//
// Panels (each built, and computed, in its own file under panels/):
//   GroupBox1  actor counts        -> Calcular_TPNAA  (Edit1..Edit4, copies TPNAA to Edit9)
//   GroupBox2  use case counts     -> Calcular_Metodo, Calcular_TPNAUC (Edit5..Edit8, copies to Edit10)
//   GroupBox3  "PTNA"              -> Calcular_PTNA   (Edit11 = Edit9 + Edit10)
//   GroupBox4  environmental ratings, GroupBox6 "FCA" -> Calcular_FCA (Edit12..Edit19, Edit33, Edit34)
//   GroupBox5  technical ratings,     GroupBox7 "FCT" -> Calcular_FCT (Edit20..Edit32, Edit35, Edit36)
//   GroupBox8  "PTUC"              -> Calcular_PTUC   (Edit37 = Edit11 x Edit34 x Edit36, Edit38 = x 20)
//   Bevel1/2, Image1/2, Panel1, GroupBox9 "Sobre...": pictures, banner and credits.
//
// Spin fields (TSpinEdit) are the inputs; result fields (TEdit) are the only
// store of results. A calculation writes each value as text and reads that text
// back for the next step, so what the window shows is exactly what the later
// steps compute with. Nothing is recomputed unless its own "Calcular" is pressed.
// The rules themselves live in estimate/: each Calcular_* gathers the committed
// spin values and hands them, with the result fields, to the estimate's step.
//
// The panels stand in ClientArea, below the menu bar, at their designed positions.

#include "estimate/estimate.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class TEdit;
class TRadioGroup;
class TSpeedButton;
class TSpinEdit;

// Use case row weights, set by Calcular_Metodo from the chosen method.
extern std::int32_t PesoCaso1;
extern std::int32_t PesoCaso2;
extern std::int32_t PesoCaso3;

class TFormPrincipal : public QWidget
{
    Q_OBJECT
public:
    explicit TFormPrincipal(QWidget *parent = nullptr);
    ~TFormPrincipal() override;

    QMenuBar *MenuBar;
    QMenu *MenuArquivo, *MenuEditar, *MenuCalcular, *MenuAjuda;
    QWidget *ClientArea; // 975 x 677, the panels' ground

    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4, *GroupBox5, *GroupBox6, *GroupBox7, *GroupBox8,
        *GroupBox9;
    TRadioGroup *RadioGroup1;

    TSpinEdit *SpinEdit1, *SpinEdit2, *SpinEdit3; // actors
    TSpinEdit *SpinEdit4, *SpinEdit5, *SpinEdit6; // use cases
    TSpinEdit *SpinEdit7, *SpinEdit8, *SpinEdit9, *SpinEdit10, *SpinEdit11, // environmental
        *SpinEdit12, *SpinEdit13, *SpinEdit14;
    TSpinEdit *SpinEdit15, *SpinEdit16, *SpinEdit17, *SpinEdit18, *SpinEdit19, // technical
        *SpinEdit20, *SpinEdit21, *SpinEdit22, *SpinEdit23, *SpinEdit24, *SpinEdit25, *SpinEdit26, *SpinEdit27;

    TEdit *Edit1, *Edit2, *Edit3, *Edit4; // TPNAA
    TEdit *Edit5, *Edit6, *Edit7, *Edit8; // TPNAUC
    TEdit *Edit9, *Edit10, *Edit11; // PTNA
    TEdit *Edit12, *Edit13, *Edit14, *Edit15, *Edit16, *Edit17, *Edit18, *Edit19; // EFator
    TEdit *Edit20, *Edit21, *Edit22, *Edit23, *Edit24, *Edit25, *Edit26, // TFator
        *Edit27, *Edit28, *Edit29, *Edit30, *Edit31, *Edit32;
    TEdit *Edit33, *Edit34; // Total EFator, FCA
    TEdit *Edit35, *Edit36; // Total TFator, FCT
    TEdit *Edit37, *Edit38; // PTUC, effort

    TSpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6;

    QFrame *Bevel1, *Bevel2;
    QLabel *Image1, *Image2, *Image3;
    QLabel *Panel1;
    QLabel *Label117, *Label118, *Label119, *Label120;

    void Calcular_TPNAA();
    void Calcular_TPNAUC();
    void Calcular_PTNA();
    void Calcular_FCA();
    void Calcular_FCT();
    void Calcular_PTUC();
    void Calcular_Metodo();
    void SpeedButton1Click(QObject *Sender);
    void SpeedButton2Click(QObject *Sender);
    void SpeedButton5Click(QObject *Sender);
    void SpeedButton3Click(QObject *Sender);
    void SpeedButton4Click(QObject *Sender);
    void SpeedButton6Click(QObject *Sender);
    void RadioGroup1Click(QObject *Sender);
    void FormCloseQuery(QObject *Sender, bool &CanClose);

    // The result fields as the estimate's steps read and write them.
    estimate::Fields &resultFields();
    TEdit *resultField(estimate::Field field) const;
    // What the inputs hold now, without committing the field being typed in.
    estimate::Inputs currentInputs() const;

    // Marks each result whose text differs from what "Calcular tudo" would show now.
    void refreshStaleMarks();

    // The estimate's file, empty while it has none.
    QString currentFile;

    // ---- Estimate files (Arquivo.cpp) ----
    // Changes not in the file yet; the title's mark shows them when there is a file.
    bool hasUnsavedChanges() const { return unsavedChanges; }
    // Each returns false when the estimate was not opened or saved; a refusal or a
    // failure has shown its box, and the window stays as it was.
    bool openEstimate(const QString &path);
    bool saveEstimate(); // to the current file, or asks for one
    bool saveEstimateAs();
    void newEstimate(); // the window as it starts, with no file
    // Asks about unsaved changes (Salvar, Descartar, Cancelar); false to cancel.
    bool maySetEstimateAside();
    // The last files opened or saved, most recent first, the missing ones dropped.
    static QStringList recentFiles();
    static void clearRecentFiles();
    QMenu *MenuRecentes = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Each builds one panel; defined with that panel's calculation in panels/.
    void criarAtores();
    void criarCasosDeUso();
    void criarPTNA();
    void criarAmbiental();
    void criarTecnico();
    void criarPTUC();
    void criarIlustracoes();
    void criarMenus();
    void watchForStaleResults();
    void criarMenuArquivo(); // opening and saving estimates (Arquivo.cpp)
    void criarMenuRelatorio(); // the report's entries and the Editar menu (Relatorio.cpp)

    void askBeforeSessionEnds();

    // Estimate files (Arquivo.cpp).
    void watchForChanges();
    void noteInputs();
    void showEstimate(const estimate::Inputs &inputs, const estimate::Fields &results);
    bool saveEstimateTo(const QString &file);
    void showEstimateName();
    void setUnsaved(bool unsaved);
    void fillRecentMenu();
    estimate::Inputs inputsAtLastCheck; // what a change of the inputs is measured against
    bool settingEstimate = false; // the program, not the user, is writing the fields
    bool unsavedChanges = false;

    std::array<QLabel *, 3> useCaseWeightLabels {}; // follow the method's weights

    class WindowFields;
    std::unique_ptr<WindowFields> fields;
};
