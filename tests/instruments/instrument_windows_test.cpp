// All windows together: matching the model after an undo, closing for a new experiment, and
// the built-in faces.
#include "instrument_fixture.h"
#include "render/instruments/instrument_faces.h"
#include "render/instruments/instrument_geometry.h"

namespace {

// Components 1 to 4 are A1, V1, the resistance box R1 and the multimeter, so multimeter_index
// becomes 4.
class UndoSyncTest : public InstrumentWindowsTest {
protected:
    void SetUp() override {
        InstrumentWindowsTest::SetUp();
        add_two_meters();
        add("电阻箱", "电阻箱1", "R1");
        model().multimeter_index = add("多用表", "多用表1", "多用表1");
        // Component 3 is the resistance box, given a resistance of its own before any window
        // opens.
        comp(3).resistance = 123.4;
    }
};

TEST_F(UndoSyncTest, RestoredNamesOpenTheirWindowsAndEmptyNamesCloseThem) {
    ModelState& m = model();
    // As an undo snapshot restores them: two dials, the box and the multimeter.
    m.dial1_meter_name = "理想电流表1";
    m.dial2_meter_name = "理想电压表1";
    // The counter of open dials matches the two restored names, as in a snapshot taken with both
    // dials up.
    m.next_dial_window = 2;
    m.resistance_box_name = "电阻箱1";
    m.multimeter_window_open = 1;
    sync_instrument_windows_with_model();
    ASSERT_NE(dial_window(1), nullptr);
    ASSERT_NE(dial_window(2), nullptr);
    // With the 1600-pixel screen, kHalf is 800: dial 1 stands at x 338 and dial 2 at x 806, both
    // at the top.
    EXPECT_EQ(dial_window(1)->pos(), QPoint(kHalf - 462, 0));
    EXPECT_EQ(dial_window(2)->pos(), QPoint(kHalf + 6, 0));
    EXPECT_EQ(m.dial1_open + m.dial2_open, 2);
    EXPECT_EQ(m.next_dial_window, 2);
    EXPECT_EQ(m.resistance_box_open, 1);
    ASSERT_NE(instruments().resistance_box_window.data(), nullptr);
    EXPECT_NE(instruments().multimeter_window.data(), nullptr);

    // An earlier snapshot: only dial 2, naming a meter that no longer exists.
    m.dial1_meter_name.clear();
    // No component has this id, so the sync must treat dial 2 as having nothing to show.
    m.dial2_meter_name = "理想电流表9";
    m.resistance_box_name.clear();
    m.multimeter_window_open = 0;
    sync_instrument_windows_with_model();
    // Flushes deferred deletions so the windows the sync closed are destroyed before their
    // pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dial_window(1), nullptr);
    EXPECT_EQ(dial_window(2), nullptr);
    EXPECT_EQ(m.dial1_open + m.dial2_open, 0);
    // The sync clears the name of the missing meter and drops the dial counter to zero.
    EXPECT_EQ(m.dial2_meter_name, "");
    EXPECT_EQ(m.next_dial_window, 0);
    EXPECT_EQ(m.resistance_box_open, 0);
    EXPECT_EQ(instruments().resistance_box_window.data(), nullptr);
    EXPECT_EQ(instruments().multimeter_window.data(), nullptr);
}

// Opens every kind of instrument window through its own open call, then checks that one call
// undoes all of them.
TEST_F(UndoSyncTest, CloseAllLeavesNoWindowAndClearsTheirState) {
    open_dial_window("理想电流表1");
    open_dial_window("理想电压表1");
    model().resistance_box_name = "电阻箱1";
    open_resistance_box_window();
    open_multimeter_window();
    close_all_instrument_windows();
    const ModelState& m = model();
    EXPECT_EQ(m.dial1_open + m.dial2_open + m.resistance_box_open + m.multimeter_window_open, 0);
    EXPECT_EQ(m.dial1_meter_name + m.dial2_meter_name + m.resistance_box_name, "");
    EXPECT_EQ(m.next_dial_window, 0);
    EXPECT_TRUE(instruments().resistance_box_knob_pictures.empty());
}

// The five dial faces share one drawing size, including the screw; the multimeter has its own.
TEST(InstrumentFaces, EveryFaceDecodesAtItsDrawingSize) {
    for (const char* name : {"dial_ammeter_dual", "dial_voltmeter_dual", "dial_ammeter", "dial_voltmeter", "dial_galvanometer"}) {
        EXPECT_EQ(instrument_face(name).size(), QSize(dial_geometry::kWidth, dial_geometry::kHeightWithScrew)) << name;
    }
    EXPECT_EQ(instrument_face("multimeter").size(), QSize(multimeter_geometry::kWidth, multimeter_geometry::kHeight));
    // An unknown name gives a null image.
    EXPECT_TRUE(instrument_face("no such face").isNull());
}

}  // namespace
