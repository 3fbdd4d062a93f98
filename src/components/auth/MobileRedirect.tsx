import { useCallback, useEffect, useRef } from "react";
import { useLocation, useNavigate } from "react-router-dom";
import { Button, showToast } from "@/cindera";
import { detectPlatform } from "@/utils/helpers/environment";
import { AuthLayout } from "./AuthLayout";
import { AuthHeading } from "./AuthParts";
import { IOS_FRAME_MS, STORE_FALLBACK_MS, appLink, storeLink } from "./mobileHandOff";

function openApp(link: string, ios: boolean): void {
  if (!ios) {
    window.location.href = link;
    return;
  }
  // Safari complains about an unknown scheme on navigation, not in a frame.
  const frame = document.createElement("iframe");
  frame.style.display = "none";
  frame.src = link;
  document.body.appendChild(frame);
  window.setTimeout(() => frame.remove(), IOS_FRAME_MS);
}

function PhoneHandOff() {
  const { search } = useLocation();
  const platform = detectPlatform();
  const ios = platform === "ios";
  const link = appLink(search);
  const appTookOver = useRef(false);
  const started = useRef(false);

  const open = useCallback(() => openApp(link, ios), [link, ios]);
  const goToStore = useCallback(() => window.location.assign(storeLink(platform)), [platform]);

  useEffect(() => {
    // Either means the app opened.
    const onHidden = () => {
      if (document.visibilityState === "hidden") appTookOver.current = true;
    };
    const onBlur = () => {
      appTookOver.current = true;
    };
    document.addEventListener("visibilitychange", onHidden);
    window.addEventListener("blur", onBlur);
    // Once per visit, however often the effect runs.
    if (!started.current) {
      started.current = true;
      open();
    }
    const timer = window.setTimeout(() => {
      if (!appTookOver.current && document.visibilityState === "visible") goToStore();
    }, STORE_FALLBACK_MS);
    return () => {
      window.clearTimeout(timer);
      document.removeEventListener("visibilitychange", onHidden);
      window.removeEventListener("blur", onBlur);
    };
  }, [goToStore, open]);

  return (
    <AuthLayout>
      <AuthHeading title="Open Tessaloom">
        Tap to open the app or download it from the store.
      </AuthHeading>
      <Button size="lg" block onClick={open}>
        Open the Tessaloom App
      </Button>
      <Button variant="secondary" size="lg" block onClick={goToStore}>
        {ios ? "Download on App Store" : "Download on Google Play"}
      </Button>
    </AuthLayout>
  );
}

function DesktopHandOff() {
  const navigate = useNavigate();
  const { search } = useLocation();
  const announced = useRef(false);
  useEffect(() => {
    if (!announced.current) {
      announced.current = true;
      showToast({
        title: "You are being redirected to Tessaloom",
        description: "Redirecting you now...",
      });
    }
    navigate({ pathname: "/", search }, { replace: true });
  }, [navigate, search]);
  return null;
}

export default function MobileRedirect() {
  return detectPlatform() === "desktop" ? <DesktopHandOff /> : <PhoneHandOff />;
}
