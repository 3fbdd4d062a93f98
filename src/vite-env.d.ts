/// <reference types="vite/client" />

interface ImportMetaEnv {
  readonly APP_HTTP_SERVER?: string;
  readonly APP_WS_SERVER?: string;
  readonly APP_WS_COLLABORATION_SERVER?: string;
  readonly CDN?: string;
  readonly FIREBASE_CONFIG?: string;
  readonly FIREBASE_VAPID_KEY?: string;
  readonly GTM_ID?: string;
  readonly APP_VERSION?: string;
  readonly SENTRY_DSN?: string;
  readonly STATSIG_CLIENT_KEY?: string;
  readonly CRISP_WEBSITE_ID?: string;
  readonly APP_WEB_DOMAIN?: string;
  readonly DEV_HOSTS?: string;
  readonly PUBLIC_WEBSITE?: string;
  readonly TERMS_URL?: string;
  readonly PRIVACY_URL?: string;
  readonly APP_STORE_URL?: string;
  readonly ANDROID_PACKAGE_ID?: string;
}
