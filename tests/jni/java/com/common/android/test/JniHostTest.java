package com.common.android.test;

import com.common.android.LaunchActivity;
import com.common.android.LaunchRenderer;
import com.common.android.jni.STSystemFunction;
import java.util.List;

// Drives the library through a real JVM. Scenario "services": the host services reach Java once the
// host object is given, and do nothing without it or without the VM. Scenario "missing": a host object
// lacking a method is refused. Prints "JNI HOST OK" and exits 0 when every check holds.
public final class JniHostTest {
    private static int failures = 0;

    private static void fail(String why) {
        System.out.println("FAIL " + why);
        failures++;
    }

    private static void expectCalls(String what, List<String> expected) {
        List<String> actual = List.copyOf(STSystemFunction.calls);
        if (!actual.equals(expected)) {
            System.out.println("FAIL " + what + ": expected " + expected + ", got " + actual);
            failures++;
        }
    }

    private static void services() {
        // The first surface starts the game (no drawing context here, so only the first call is made).
        new LaunchRenderer().nativeInit(1280, 800);
        if (!HostProbe.gameStarted()) fail("the renderer's first call did not start the game");
        if (Math.abs(HostProbe.screenWidth() - 1228.8f) > 1e-3f || HostProbe.screenHeight() != 768f) {
            fail("1280 x 800 pixels gave the design resolution " + HostProbe.screenWidth() + " x "
                    + HostProbe.screenHeight());
        }
        HostProbe.showMoreGame();
        expectCalls("a service without a host object", List.of());

        LaunchActivity activity = new LaunchActivity();
        activity.nativeInit();
        STSystemFunction host = new STSystemFunction();
        host.nativeInit();
        HostProbe.showMoreGame();
        HostProbe.newsBlast();
        HostProbe.endAnalytics();
        expectCalls("the three services", List.of("showMoreGame@main", "newsBlast@main", "endAnalytics@main"));

        STSystemFunction.calls.clear();
        HostProbe.showMoreGameFromNewThread();
        expectCalls("a call from a native thread", List.of("showMoreGame@NativeThread"));

        STSystemFunction.calls.clear();
        host.nativeDestroy();
        HostProbe.newsBlast();
        expectCalls("a service after the host object was dropped", List.of());

        host.nativeInit();
        activity.nativeFinalize();
        HostProbe.endAnalytics();
        expectCalls("a service after the activity finalised", List.of());
    }

    private static void missing() {
        new LaunchActivity().nativeInit();
        new STSystemFunction().nativeInit();
        HostProbe.showMoreGame();
        expectCalls("a service of a refused host object", List.of());
    }

    public static void main(String[] args) {
        System.loadLibrary("housework_jni");
        System.loadLibrary("housework_jni_probe");
        String scenario = args.length > 0 ? args[0] : "";
        switch (scenario) {
            case "services" -> services();
            case "missing" -> missing();
            default -> {
                System.out.println("unknown scenario '" + scenario + "'");
                System.exit(2);
            }
        }
        if (failures > 0) System.exit(1);
        System.out.println("JNI HOST OK");
    }
}
