import type { ReactNode } from "react";
import { Link } from "react-router-dom";
import { Button, Icon } from "@/cindera";
import { PRIVACY_URL, TERMS_URL } from "./externalLinks";

export function AuthHeading({ title, children }: { title: string; children?: ReactNode }) {
  return (
    <header className="flex flex-col gap-2">
      <h1 className="text-[26px] leading-tight font-semibold tracking-tight">{title}</h1>
      {children && <p className="text-fg-muted text-[15px]">{children}</p>}
    </header>
  );
}

export function Divider({ children }: { children: ReactNode }) {
  return (
    <div className="text-fg-subtle flex items-center gap-3 text-[13px]">
      <span className="bg-line h-px flex-1" />
      {children}
      <span className="bg-line h-px flex-1" />
    </div>
  );
}

function GoogleMark() {
  return (
    <svg viewBox="0 0 24 24" width={18} height={18} aria-hidden>
      <path
        fill="#4285F4"
        d="M22.5 12.25c0-.78-.07-1.53-.2-2.25H12v4.26h5.9a5.04 5.04 0 0 1-2.19 3.31v2.75h3.55c2.07-1.91 3.24-4.72 3.24-8.07z"
      />
      <path
        fill="#34A853"
        d="M12 23c2.96 0 5.45-.98 7.26-2.66l-3.55-2.75c-.98.66-2.24 1.06-3.71 1.06-2.85 0-5.27-1.93-6.13-4.52H2.2v2.84A11 11 0 0 0 12 23z"
      />
      <path
        fill="#FBBC05"
        d="M5.87 14.13A6.6 6.6 0 0 1 5.52 12c0-.74.13-1.46.35-2.13V7.03H2.2a11 11 0 0 0 0 9.94l3.67-2.84z"
      />
      <path
        fill="#EA4335"
        d="M12 5.35c1.61 0 3.06.55 4.2 1.64l3.15-3.15C17.45 2.09 14.96 1 12 1A11 11 0 0 0 2.2 7.03l3.67 2.84C6.73 7.28 9.15 5.35 12 5.35z"
      />
    </svg>
  );
}

function AppleMark() {
  return (
    <svg viewBox="0 0 24 24" width={18} height={18} aria-hidden fill="currentColor">
      <path d="M16.37 12.64c-.02-2.2 1.8-3.26 1.88-3.31-1.03-1.5-2.62-1.7-3.18-1.73-1.35-.14-2.64.8-3.33.8-.69 0-1.74-.78-2.87-.76-1.47.02-2.83.86-3.59 2.18-1.53 2.66-.39 6.6 1.1 8.75.73 1.05 1.6 2.24 2.73 2.2 1.1-.05 1.51-.71 2.84-.71 1.32 0 1.7.71 2.86.69 1.18-.02 1.93-1.07 2.65-2.13.84-1.22 1.18-2.4 1.2-2.46-.03-.01-2.3-.88-2.32-3.52zM14.2 6.17c.6-.73 1.01-1.75.9-2.76-.87.04-1.92.58-2.54 1.31-.56.64-1.05 1.68-.92 2.67.97.08 1.96-.49 2.56-1.22z" />
    </svg>
  );
}

export function SocialButtons({
  onGoogle,
  onApple,
  disabled,
}: {
  onGoogle: () => void;
  onApple: () => void;
  disabled?: boolean;
}) {
  return (
    <div className="grid grid-cols-2 gap-3">
      <Button variant="secondary" size="lg" onClick={onGoogle} disabled={disabled}>
        <GoogleMark />
        Google
      </Button>
      <Button variant="secondary" size="lg" onClick={onApple} disabled={disabled}>
        <AppleMark />
        Apple
      </Button>
    </div>
  );
}

export function LegalLine({ lead, marketing }: { lead: string; marketing?: boolean }) {
  const link = "text-fg underline decoration-line-strong underline-offset-2 hover:decoration-fg";
  return (
    <p className="text-fg-subtle text-center text-[13px] leading-relaxed">
      {lead}{" "}
      <a className={link} href={TERMS_URL} target="_blank" rel="noreferrer">
        Terms of Service
      </a>{" "}
      and{" "}
      <a className={link} href={PRIVACY_URL} target="_blank" rel="noreferrer">
        Privacy Policy
      </a>
      {marketing ? " and to receive emails for marketing from Tessaloom." : "."}
    </p>
  );
}

/** A message about the whole form, such as a failed request. */
export function FormAlert({ message }: { message: string | false | undefined }) {
  if (!message) return null;
  return (
    <div
      role="alert"
      className="border-danger/30 bg-danger-soft text-danger flex items-start gap-2 rounded-lg border px-3 py-2.5 text-[13px]"
    >
      <Icon name="error" size={16} className="mt-px shrink-0" />
      <span>{message}</span>
    </div>
  );
}

export function SwitchLine({ text, to, action }: { text: string; to: string; action: string }) {
  return (
    <p className="text-fg-muted text-center text-sm">
      {text}{" "}
      <Link to={to} className="text-primary font-medium hover:underline">
        {action}
      </Link>
    </p>
  );
}
