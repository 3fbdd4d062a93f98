import type { ReactNode } from "react";

export type Illustration = "workspace" | "email" | "recovery";

const PICTURES: Record<Exclude<Illustration, "workspace">, string> = {
  email: "/images/complex/CheckEmail.svg",
  recovery: "/images/complex/PasswordRecovery.svg",
};

function WovenPattern() {
  return (
    <svg aria-hidden className="absolute inset-0 h-full w-full opacity-[0.08]">
      <defs>
        <pattern id="auth-weave" width="64" height="64" patternUnits="userSpaceOnUse">
          <rect x="6" y="10" width="22" height="5" rx="2.5" fill="#fff" />
          <rect x="6" y="19" width="22" height="5" rx="2.5" fill="#fff" />
          <rect x="40" y="4" width="5" height="22" rx="2.5" fill="#fff" />
          <rect x="49" y="4" width="5" height="22" rx="2.5" fill="#fff" />
          <rect x="8" y="38" width="5" height="22" rx="2.5" fill="#fff" />
          <rect x="17" y="38" width="5" height="22" rx="2.5" fill="#fff" />
          <rect x="36" y="42" width="22" height="5" rx="2.5" fill="#fff" />
          <rect x="36" y="51" width="22" height="5" rx="2.5" fill="#fff" />
        </pattern>
      </defs>
      <rect width="100%" height="100%" fill="url(#auth-weave)" />
    </svg>
  );
}

function IllustrationPanel({ illustration }: { illustration: Illustration }) {
  return (
    <aside className="relative hidden w-[44%] max-w-[620px] flex-col justify-between overflow-hidden bg-gradient-to-br from-[#0d3a78] via-[#1b69d0] to-[#1aa0e6] p-12 text-white lg:flex">
      <WovenPattern />
      <div className="relative flex items-center gap-3">
        <img src="/images/logos/Logo.svg" alt="" width={36} height={36} />
        <span className="text-lg font-semibold tracking-tight">Tessaloom</span>
      </div>
      <div className="relative flex flex-col gap-8">
        {illustration === "workspace" ? (
          <img
            src="/images/mockups/live.png"
            alt=""
            width={800}
            height={500}
            className="w-full rounded-2xl shadow-2xl ring-1 ring-white/20"
          />
        ) : (
          <div className="flex justify-center rounded-2xl bg-white/95 p-8 shadow-2xl">
            <img src={PICTURES[illustration]} alt="" width={240} height={180} />
          </div>
        )}
        <div className="flex flex-col gap-3">
          <p className="text-3xl leading-tight font-semibold">
            Your team&apos;s tasks, chats, docs and meetings, woven together.
          </p>
          <p className="text-base text-white/80">
            Plan work, talk it through and ship it, all in one workspace.
          </p>
        </div>
      </div>
      <p className="relative text-sm text-white/60">© Tessaloom</p>
    </aside>
  );
}

/** The two panels of every account page: the illustration on wide screens, then the form. */
export function AuthLayout({
  children,
  illustration = "workspace",
}: {
  children: ReactNode;
  illustration?: Illustration;
}) {
  return (
    <div className="bg-canvas text-fg flex min-h-dvh w-full">
      <IllustrationPanel illustration={illustration} />
      <main className="flex flex-1 flex-col items-center justify-center px-6 py-10 sm:px-10">
        <div className="flex w-full max-w-[400px] flex-col gap-6">
          <img
            src="/images/logos/Logo.svg"
            alt="Tessaloom"
            width={44}
            height={44}
            className="lg:hidden"
          />
          {children}
        </div>
      </main>
    </div>
  );
}
