package com.vantrel.brindo2.testing;

import com.vantrel.brindo2.AppInterface;
import com.vantrel.brindo2.Services;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * Services for tests: every call is logged as "method|arg|arg...", results come from a script, and
 * scripted answers are queued (or, in immediate mode, delivered inside the call).
 */
public final class RecordingServices implements InvocationHandler {
  private static final List<String> calls = new ArrayList<>();
  private static final Map<String, String> results = new HashMap<>();
  private static boolean immediate;

  private RecordingServices() {}

  /** Installs fresh recording services behind the bridge and forgets earlier script and log. */
  public static synchronized void install() {
    calls.clear();
    results.clear();
    immediate = false;
    AppInterface.answers().clear();
    AppInterface.setServices((Services) Proxy.newProxyInstance(Services.class.getClassLoader(),
        new Class<?>[] {Services.class}, new RecordingServices()));
  }

  /**
   * Scripts a method: its return value ("true", a text, the bytes' text) or, for a method that answers,
   * the answer's value (a purchase result, "1" for a successful post, points, "finish"/"cancel"/"home");
   * "!throw" makes the method throw.
   */
  public static synchronized void setResult(String method, String value) {
    results.put(method, value);
  }

  /** Immediate answers reach the library while the outgoing call is still running. */
  public static synchronized void setImmediate(boolean value) {
    immediate = value;
  }

  /** The calls logged since the last take, one per line. */
  public static synchronized String takeLog() {
    String text = String.join("\n", calls);
    calls.clear();
    return text;
  }

  @Override
  public Object invoke(Object proxy, Method method, Object[] args) {
    String name = method.getName();
    String result;
    boolean now;
    synchronized (RecordingServices.class) {
      StringBuilder entry = new StringBuilder(name);
      if (args != null) {
        for (Object arg : args) entry.append('|').append(format(arg));
      }
      calls.add(entry.toString());
      result = results.get(name);
      now = immediate;
    }
    if ("!throw".equals(result)) throw new IllegalStateException("scripted failure of " + name);
    Runnable answer = result == null ? null : answerFor(name, args, result);
    if (answer != null) {
      if (now) answer.run();
      else AppInterface.post(answer);
    }
    Class<?> type = method.getReturnType();
    if (type == boolean.class) return Boolean.parseBoolean(result);
    if (type == String.class) return result == null ? "" : result;
    if (type == byte[].class) return result == null ? null : result.getBytes(StandardCharsets.UTF_8);
    return null;
  }

  private static String format(Object arg) {
    if (arg instanceof int[]) return Arrays.toString((int[]) arg);
    if (arg instanceof byte[]) return new String((byte[]) arg, StandardCharsets.UTF_8);
    return String.valueOf(arg);
  }

  private static Runnable answerFor(String name, Object[] args, String value) {
    switch (name) {
      case "requestPurchase":
        return () -> AppInterface.onPurchaseFinished((String) args[0], Integer.parseInt(value));
      case "checkInventory":
        return () -> AppInterface.onInventoryFinished((String) args[0], Integer.parseInt(value));
      case "postImageToLine":
        return () -> AppInterface.onLineFinised(Integer.parseInt(value));
      case "postTweet":
        return () -> AppInterface.onTweetFinised(Integer.parseInt(value));
      case "saveWallPaper":
        return () -> AppInterface.onFinishedWallPaperSave(Integer.parseInt(value));
      case "updateTapjoyPoint":
        return () -> AppInterface.onTapjoyFinised(Integer.parseInt(value));
      case "showTapjoy":
      case "showTapjoyDirectPlay":
        return AppInterface::tapjoyFinised;
      case "getLobiRanking":
        return () -> AppInterface.onResultFinished(Integer.parseInt(value));
      case "showFinishDialog":
      case "showExitGameFeatPopup":
      case "showExpansionFileCopyFailedDialog":
        if (value.equals("cancel")) return AppInterface::onAppFinishedCancel;
        if (value.equals("home")) return AppInterface::onClickHomeButton;
        return AppInterface::onAppFinished;
      default:
        return null;
    }
  }
}
