// The real terminal a derived element's end stands for.
#include <gtest/gtest.h>

#include "diagram/graph/rules.h"
#include "graph_dump.h"

TEST(ResolveElementEnd, FollowsEachCodesRule) {
    // One table of records; each case names an end and the terminal it stands for.
    const DiagramGraph g = parse_graph(R"(
        record 拟电源1 * members "" 电源1∧ "" orientations size 1 1
        record 拟组件2 - members 电灯1∧ 电灯2∨ 电灯3∧ orientations "" size 3 1
        record 拟组件3 ≡ members 双掷开关1○ 双掷开关2● orientations "" size 2.5 2.25
        record 拟组件4 ∵ members 双掷开关3○ 双掷开关4○ orientations 左 size 2.75 2.375
        record 拟组件5 \ members 双掷开关5○ 双掷开关6○ orientations 左 size 2.5 2.25
        record 拟组件6 / members 双掷开关5○ 双掷开关6○ orientations 左 size 2.75 2.375
        record 拟组件7 / members 双掷开关5○ 双掷开关6○ orientations 右 size 2.75 2.375
        record 拟组件8 ┢ members 双掷开关1○ 电灯1∧ 电灯2∧ 电灯3∧ 电灯4∧ 电灯5∧ 双掷开关2● orientations 左 右 size 4 4
        record 拟组件9 | members 拟组件2∧ 电灯6∨ orientations "" size 3 2
        record 拟组件10 α members 变阻器1● 电灯1∧ orientations 右 size 2 2
        record 拟组件11 ! members 双掷开关1◎ 电灯1∧ orientations 右 size 2 2.25
        record 拟组件12 ∴ members 双掷开关1○ 双掷开关2○ orientations 右 size 2.5 2.25
        record 拟组件13 ┿ members 双掷开关1○ 电灯1∧ orientations 左 size 1.5 2
        record 拟组件14 ^ members 双掷开关1◎ 电灯1∧ 电灯2∧ orientations 左 size 2.5 2.125
        record 拟组件15 ε members 变阻器1○ 电灯1∧ orientations 中 size 2 2
        record 拟组件16 ㄓ members 双掷开关1○ 电灯1∧ 电灯2∧ 电灯3∧ 双掷开关2○ orientations 左 左 size 4 3
        record 拟组件17 β members 双掷开关1◎ 电阻1∨ 电阻2∧ orientations 左 size 3.75 1.25
        counter 17
    )");
    struct Case {
        const char* end;
        const char* result;
    } cases[] = {
        {"电灯7∨", "电灯7∨"},                // a real terminal comes back
        {"拟电源1∨", "拟电源1∨"},            // so does a supply-group end
        {"拟组件2∧", "电灯1∧"},
        {"拟组件2∨", "电灯3∨"},              // the far end of the last member
        {"拟组件3◎", "双掷开关1◎"},
        {"拟组件3○", "双掷开关1○"},
        {"拟组件3●", "双掷开关1●"},
        {"拟组件3∧", ""},                    // a mark the code does not list
        {"拟组件4∧", "双掷开关3◎"},
        {"拟组件4∨", ""},                    // one-ended
        {"拟组件5∧", "双掷开关5○"},          // middle loose: between the outer sides
        {"拟组件5∨", "双掷开关5●"},
        {"拟组件6∧", "双掷开关5◎"},          // ○ loose: between the middle and ●
        {"拟组件6∨", "双掷开关5●"},
        {"拟组件7∧", "双掷开关5◎"},          // ● loose: between the middle and ○
        {"拟组件7∨", "双掷开关5○"},
        {"拟组件8∧", "双掷开关1◎"},          // drawn like its neighbours in the table
        {"拟组件8∨", "电灯5∧"},
        {"拟组件9∧", "电灯1∧"},              // through two levels
        {"拟组件9∨", "电灯6∧"},
        {"拟组件10∨", "变阻器1●"},
        {"拟组件11∨", "双掷开关1○"},
        {"拟组件12∧", "双掷开关1●"},
        {"拟组件13●", "双掷开关1●"},
        {"拟组件14∧", "双掷开关1◎"},
        {"拟组件15∨", ""},                   // an orientation that is neither side
        {"拟组件16∧", "电灯3∧"},
        {"拟组件16∨", "电灯2∨"},
        {"拟组件17∧", "双掷开关1◎"},
        {"拟组件17∨", "电阻1∨"},            // the rail that joins R1's and R2's far ends
        {"拟组件99∧", ""},                   // no record
    };
    for (const Case& c : cases) EXPECT_EQ(resolve_element_end(c.end, g.table), c.result) << c.end;
}

TEST(ResolveElementEnd, ARecordNamingItselfDoesNotLoop) {
    const DiagramGraph g = parse_graph("record 拟组件1 - members 拟组件1∧ orientations \"\" size 1 1\ncounter 1");
    EXPECT_EQ(resolve_element_end("拟组件1∧", g.table), "");
}
