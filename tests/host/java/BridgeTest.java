import com.bk.facebook.FacebookConnectPlugin;
import com.bk.facebook.FacebookSendRequestsPlugin;
import com.bk.zuzez.Engine;
import com.bk.zuzez.quellin;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.List;

/** Calls all seven exports of the library and checks what the game calls in return. */
public final class BridgeTest {
    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        Path data = Files.createTempDirectory("zarnova-test-");
        quellin.IAPResponseCREDITS(1); // Nobody is there yet.
        if (!Engine.start(arguments[1], data.toString(), "http://127.0.0.1:1")) throw new AssertionError("no start");
        // Into the tutorial, whose event this host lacks.
        for (int tick = 0; tick < 300; ++tick) Engine.tick();

        Thread store = new Thread(() -> {
            quellin.IAPResponseCREDITS(6);
            quellin.IAPResponseCREDITS(99);
            quellin.IAPResponseFailed();
            quellin.IAPResponseMonthlyCard();
            quellin.IAPResponseLizard();
        });
        store.start();
        store.join();
        FacebookConnectPlugin.nativeCallback(1, null, 0);
        FacebookSendRequestsPlugin.nativeInviteCallback(new String[] {"ann", null, "bob"}, 9);
        FacebookSendRequestsPlugin.nativeInviteCallback(null, 1);
        quellin.pauseGame();
        Engine.stop();
        Files.walk(data).sorted(Comparator.reverseOrder()).forEach(path -> path.toFile().delete());

        List<String> expected = List.of(
            "country",
            "bought 50,000 coins for 1.99: 50000 on top of 1000",
            "bought Monthly Card for 4.99: 50000 on top of 51000",
            "bought Lizard Bank for 2.99: 0 on top of 101000",
            "invited 2",
            "invited 0",
            "left with 101000, 101.0 times the start, 100000 bought");
        if (!quellin.heard.equals(expected)) throw new AssertionError("heard " + quellin.heard);
    }
}
