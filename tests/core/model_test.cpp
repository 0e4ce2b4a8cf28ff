// SPDX-License-Identifier: GPL-3.0-or-later
// The estimate as an object with no window: its steps against the core's, its
// undo stack, two of them side by side, and what it marks out of date.

#include "model/EstimateModel.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <memory>
#include <vector>

namespace {

// Both methods get the same counts and ratings, so the results differ only through the method. The
// ratings cover the whole range from 0 to 5.
estimate::Inputs sampleInputs(estimate::Method method)
{
    estimate::Inputs inputs;
    inputs.method = method;
    inputs.actors = {2, 1, 3};
    inputs.useCases = {4, 7, 2};
    inputs.environmental = {3, 1, 4, 1, 5, 0, 2, 3};
    inputs.technical = {5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 3, 2};
    return inputs;
}

// Fields are numbered from 1, and the list comes out in that order; the expected lists below have
// to be written in it too, as vectors compare item by item.
std::vector<estimate::Field> staleFields(const EstimateModel &model)
{
    std::vector<estimate::Field> stale;
    for (int number = 1; number <= estimate::fieldCount; ++number)
        if (model.isStale(estimate::fieldAt(number)))
            stale.push_back(estimate::fieldAt(number));
    return stale;
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which supply the rows
// for the slot of the same name. Each test makes its own models, so their order does not matter.
class ModelTest : public QObject
{
    Q_OBJECT
private slots:
    void steps_write_the_texts_the_core_writes_data()
    {
        // QFETCH finds a column by this name, and the values of each row must follow the order and
        // types of the columns.
        QTest::addColumn<estimate::Inputs>("inputs");
        QTest::addColumn<char32_t>("separator");
        QTest::newRow("nothing counted") << estimate::Inputs {} << U'.';
        QTest::newRow("Karner, point") << sampleInputs(estimate::Method::Karner) << U'.';
        QTest::newRow("Adaptado, comma") << sampleInputs(estimate::Method::Adaptado) << U',';
    }
    void steps_write_the_texts_the_core_writes()
    {
        QFETCH(estimate::Inputs, inputs);
        QFETCH(char32_t, separator);
        EstimateModel model;
        model.setSeparator(separator);
        model.setInputs(inputs);

        // Step by step, each leaves what the core's own step leaves on a sheet.
        estimate::Sheet expected;
        // From here the model and a bare sheet take the same steps in turn. The whole sheet is
        // compared each time, so a step that wrote into another's fields would show as well.
        model.calculateActors();
        estimate::calculateTpnaa(expected, inputs.actors);
        QVERIFY(model.sheet() == expected);
        model.calculateUseCases();
        estimate::calculateTpnauc(expected, inputs.useCases, estimate::methodInfo(inputs.method).weights);
        QVERIFY(model.sheet() == expected);
        model.calculateFca();
        estimate::calculateFca(expected, inputs.environmental, separator);
        QVERIFY(model.sheet() == expected);
        model.calculateFct();
        estimate::calculateFct(expected, inputs.technical, separator);
        QVERIFY(model.sheet() == expected);
        model.calculatePtuc();
        // The steps taken one at a time must end where the core's single calculation does, which
        // ties both ways together.
        QVERIFY(model.sheet() == estimate::calculated(inputs, separator));
        // Equal sheets could both be empty; this makes sure something was calculated, even for the
        // row with nothing counted.
        QVERIFY(!model.text(estimate::Field::Effort).empty());

        // "Calcular tudo" on a fresh estimate gives the same.
        EstimateModel all;
        all.setSeparator(separator);
        all.setInputs(inputs);
        all.calculateAll();
        QVERIFY(all.sheet() == model.sheet());
    }

    void a_step_reads_the_texts_shown_not_the_inputs()
    {
        EstimateModel model;
        model.setInputs(sampleInputs(estimate::Method::Karner));
        model.calculateAll();
        // A PTNA written by hand (as an opened file may show it) is what PTUC multiplies.
        model.setText(estimate::Field::Ptna, "100");
        model.calculatePtuc();
        // The expected sheet is made by the core alone: the full calculation, the same
        // hand-written PTNA, then only the PTUC step. The point is the separator a new model
        // starts with.
        estimate::Sheet expected = estimate::calculated(sampleInputs(estimate::Method::Karner), U'.');
        expected.setText(estimate::Field::Ptna, "100");
        estimate::calculatePtuc(expected, U'.');
        QVERIFY(model.sheet() == expected);
    }

    void a_failing_step_leaves_the_texts_and_signals_what_it_wrote()
    {
        EstimateModel model;
        model.setInputs(sampleInputs(estimate::Method::Karner));
        model.calculateActors();
        const estimate::Sheet before = model.sheet();
        QSignalSpy written(&model, &EstimateModel::textChanged);
        // FCA and FCT were never computed: their texts are empty.
        QVERIFY_THROWS_EXCEPTION(numbers::EConvertError, model.calculatePtuc());
        QVERIFY(model.sheet() == before);
        QCOMPARE(written.count(), 0);

        model.calculateFca();
        QVERIFY(written.count() > 0);
        // Each signal names a field, and the field's text must differ from the one before the
        // step: a field written with the text it already had is not to be announced.
        for (const QList<QVariant> &signal : written) {
            const auto field = signal.at(0).value<estimate::Field>();
            QVERIFY(model.text(field) != before.shown(field));
        }
    }

    void details_are_undone_and_redone_through_the_model()
    {
        EstimateModel model;
        QSignalSpy changed(&model, &EstimateModel::detailsChanged);
        estimate::Details named;
        named.properties.project = "Portal";
        model.changeDetails(named, QStringLiteral("alteração das propriedades"));
        QVERIFY(model.details().properties.project == "Portal");
        QCOMPARE(model.undoStack()->count(), 1);
        QCOMPARE(model.undoStack()->undoText(), QStringLiteral("alteração das propriedades"));
        // The same details again are no step.
        model.changeDetails(named, QStringLiteral("alteração das propriedades"));
        QCOMPARE(model.undoStack()->count(), 1);

        estimate::Details reasoned = named;
        reasoned.reasons[0] = "equipe nova";
        model.changeDetails(reasoned, QStringLiteral("motivo de F1"));
        // Kept to show that the revision counts changes, not contents: after two undos and two
        // redos the details are the same as here, yet the number has grown.
        const std::uint64_t atTwo = model.detailsRevision();

        model.undoStack()->undo();
        QVERIFY(model.details() == named);
        model.undoStack()->undo();
        QVERIFY(model.details() == estimate::Details {});
        model.undoStack()->redo();
        model.undoStack()->redo();
        QVERIFY(model.details() == reasoned);
        // Two changes, two undos and two redos make six; the repeated change in between sent
        // nothing.
        QCOMPARE(changed.count(), 6);
        QVERIFY(model.detailsRevision() > atTwo);
    }

    void the_list_changes_in_place_and_counts_as_a_change()
    {
        EstimateModel model;
        QSignalSpy changed(&model, &EstimateModel::detailsChanged);
        const std::uint64_t before = model.detailsRevision();
        // The function is handed the model's own list to change, and the model sends its signal
        // and moves the revision once for the call.
        model.changeInventory([](estimate::Inventory &list) { list.actors.push_back({}); });
        QCOMPARE(model.details().inventory.actors.size(), std::size_t(1));
        QCOMPARE(changed.count(), 1);
        QVERIFY(model.detailsRevision() != before);
    }

    void two_estimates_side_by_side_are_apart()
    {
        EstimateModel first;
        EstimateModel second;
        second.setInputs(sampleInputs(estimate::Method::Adaptado));
        second.calculateAll();
        estimate::Details secondDetails;
        secondDetails.properties.project = "Segundo";
        second.setDetails(secondDetails);
        second.setFile(QStringLiteral("/segundo.ucp"));
        const estimate::Inputs secondInputs = second.inputs();
        const estimate::Sheet secondSheet = second.sheet();

        // The spies are made after the second model is set up, so their counts start at zero and
        // anything they see comes from work on the first. QSignalSpy can be neither copied nor
        // moved, hence the pointers.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (auto signal : {&EstimateModel::inputsChanged, &EstimateModel::staleChanged, &EstimateModel::detailsChanged,
                            &EstimateModel::fileChanged})
            spies.push_back(std::make_unique<QSignalSpy>(&second, signal));
        // These two signals carry a value, the field or the new state, so their type differs from
        // the four above and they cannot share that loop.
        QSignalSpy secondTexts(&second, &EstimateModel::textChanged);
        QSignalSpy secondUnsaved(&second, &EstimateModel::unsavedChangesChanged);

        // The first model is taken through inputs, separator, calculation, details, list, file,
        // unsaved state and undo, so that state shared by the two in any of these would show in
        // the second.
        first.setInputs(sampleInputs(estimate::Method::Karner));
        first.setInput(0, 9);
        first.setSeparator(U',');
        first.calculateAll();
        estimate::Details firstDetails;
        firstDetails.properties.project = "Primeiro";
        first.changeDetails(firstDetails, QStringLiteral("alteração das propriedades"));
        first.changeInventory([](estimate::Inventory &list) { list.useCases.push_back({}); });
        first.setFile(QStringLiteral("/primeiro.ucp"));
        first.setUnsavedChanges(true);
        first.undoStack()->undo();

        QVERIFY(second.inputs() == secondInputs);
        QVERIFY(second.sheet() == secondSheet);
        QVERIFY(second.details() == secondDetails);
        QCOMPARE(second.file(), QStringLiteral("/segundo.ucp"));
        QVERIFY(!second.hasUnsavedChanges());
        QCOMPARE(second.undoStack()->count(), 0);
        QVERIFY(second.separator() == U'.');
        QVERIFY(staleFields(second).empty());
        for (const auto &spy : spies)
            QCOMPARE(spy->count(), 0);
        QCOMPARE(secondTexts.count(), 0);
        QCOMPARE(secondUnsaved.count(), 0);
        // And the first did change.
        QVERIFY(first.sheet() != secondSheet);
        QCOMPARE(first.input(0), 9);
    }

    void the_stale_set_follows_inputs_and_calculation()
    {
        EstimateModel model;
        // Nothing computed yet: the empty results are out of date, but none shows a mark.
        QCOMPARE(model.staleCount(), 0);
        // The two questions differ: isStale is true for a result never computed, while staleCount
        // leaves it out, as an empty text has no mark to show.
        QVERIFY(model.isStale(estimate::Field::Tpnaa));
        QVERIFY(!model.isStale(estimate::Field::PtnaTpnaa)); // "0" as the core starts it
        model.calculateAll();
        QVERIFY(staleFields(model).empty());

        QSignalSpy staleChanged(&model, &EstimateModel::staleChanged);
        model.setInput(1, 4); // actors of weight 2
        // Six fields go out of date, but the change is announced once for the whole set.
        QCOMPARE(staleChanged.count(), 1);
        // The change runs along the calculation: the row, the actors' total, the two PTNA fields,
        // then PTUC and the effort. The use cases and both factors do not depend on actors and
        // stay current.
        const std::vector<estimate::Field> afterActor {
            estimate::Field::ActorsRow2, estimate::Field::Tpnaa, estimate::Field::PtnaTpnaa,
            estimate::Field::Ptna,       estimate::Field::Ptuc,  estimate::Field::Effort,
        };
        QCOMPARE(staleFields(model), afterActor);
        QCOMPARE(model.staleCount(), int(afterActor.size()));

        // The actors' step clears its own marks; PTUC waits for its own.
        model.calculateActors();
        // The actors' step renews PTNA as well, but PTUC was still multiplied from the PTNA before
        // it, and the effort follows from PTUC.
        QCOMPARE(staleFields(model), (std::vector {estimate::Field::Ptuc, estimate::Field::Effort}));
        // Back to the value the PTUC was computed from: current again without a step.
        model.setInput(1, 0);
        // The marks swap sides. PTUC and the effort were computed with 0 actors here and are right
        // again, while the actors' fields still show the result for 4.
        QCOMPARE(staleFields(model),
                 (std::vector {estimate::Field::ActorsRow2, estimate::Field::Tpnaa, estimate::Field::PtnaTpnaa,
                               estimate::Field::Ptna}));
        model.calculateActors();
        QVERIFY(staleFields(model).empty());

        // The method changes the use case rows' weights.
        model.setInputs(sampleInputs(estimate::Method::Karner));
        model.calculateAll();
        model.setMethod(estimate::Method::Adaptado);
        QVERIFY(model.isStale(estimate::Field::Tpnauc));
        QVERIFY(!model.isStale(estimate::Field::Tpnaa));
        // Only these two steps are needed, as the method touches neither the actors nor the two
        // factors.
        model.calculateUseCases();
        model.calculatePtuc();
        QVERIFY(staleFields(model).empty());

        // Another separator makes the decimals shown under the one before out of date.
        staleChanged.clear();
        model.setSeparator(U',');
        QCOMPARE(staleChanged.count(), 1);
        // FCA is shown with decimals, so its text depends on the separator; the actors' total is a
        // whole number and reads the same under both.
        QVERIFY(model.isStale(estimate::Field::Fca));
        QVERIFY(!model.isStale(estimate::Field::Tpnaa));
        model.calculateAll();
        QVERIFY(staleFields(model).empty());
    }

    void the_file_and_its_unsaved_state_are_signalled_once_a_change()
    {
        EstimateModel model;
        QSignalSpy file(&model, &EstimateModel::fileChanged);
        QSignalSpy unsaved(&model, &EstimateModel::unsavedChangesChanged);
        // Each setter is called twice with one value, and the second call must stay silent. The
        // file thus signals once and the unsaved state twice, for true and then for false.
        model.setFile(QStringLiteral("/a.ucp"));
        model.setFile(QStringLiteral("/a.ucp"));
        model.setUnsavedChanges(true);
        model.setUnsavedChanges(true);
        model.setUnsavedChanges(false);
        QCOMPARE(file.count(), 1);
        QCOMPARE(model.file(), QStringLiteral("/a.ucp"));
        QCOMPARE(unsaved.count(), 2);
        QCOMPARE(unsaved.at(0).at(0).toBool(), true);
        QVERIFY(!model.hasUnsavedChanges());
    }
};

// Runs the tests under a QCoreApplication, so neither a window nor a display is needed.
QTEST_GUILESS_MAIN(ModelTest)
#include "model_test.moc"
