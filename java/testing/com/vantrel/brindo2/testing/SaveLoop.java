package com.vantrel.brindo2.testing;

import com.vantrel.brindo2.DesktopServices;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;

/**
 * Saves through the desktop services in an endless loop, for the crash test: state n is
 * "<root n=\"N\" len=\"L\">" + L copies of one letter + "</root>". Prints n after each completed write and
 * stops when nobody reads the numbers any more.
 */
public final class SaveLoop {
  private SaveLoop() {}

  public static void main(String[] args) {
    DesktopServices services = new DesktopServices(args[0]);
    for (long n = Long.parseLong(args[1]);; ++n) {
      int length = 2000 + (int) (n * 7919 % 60000);
      char[] body = new char[length];
      Arrays.fill(body, (char) ('a' + n % 26));
      String text = "<root n=\"" + n + "\" len=\"" + length + "\">" + new String(body) + "</root>";
      if (!services.writePlayData(text.getBytes(StandardCharsets.UTF_8))) System.exit(2);
      System.out.println(n);
      // The test reading the numbers is gone: stop.
      if (System.out.checkError()) System.exit(3);
    }
  }
}
