package app.bridge;

/** A host with every method. It notes each call, and answers a video as a real one does: from a thread of its own. */
public final class BridgeJNI {
  static {
    System.load(System.getProperty("library"));
  }

  private static boolean videoReady = true;

  private static native void OnIrSourceVideoFinished();
  private static native void OnBackPressed();

  public static void showAds() { note("showAds"); }
  public static void hideAds() { note("hideAds"); }
  public static void showInterstritial(int a, int b) { note("showInterstritial " + a + " " + b); }
  public static void rate() { note("rate"); }
  public static void gotoMore() { note("gotoMore"); }
  public static void sendMsgToTimeLine(int score) { note("sendMsgToTimeLine " + score); }
  public static void sendMsgToFaceBook(int score) { note("sendMsgToFaceBook " + score); }
  public static boolean isVideoReady() { return videoReady; }

  public static void showVideo() throws InterruptedException {
    videoReady = false;
    Thread player = new Thread(() -> {
      OnIrSourceVideoFinished();
      OnBackPressed();
    });
    player.start();
    player.join();
  }

  private static void note(String call) {
    System.setProperty("calls", System.getProperty("calls", "") + call + ";");
  }
}
