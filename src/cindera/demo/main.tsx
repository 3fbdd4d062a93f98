// A page showing every cindera component, for screenshots (scripts/cindera-demo.mjs).
// Query keys: theme=dark, open=dialog|menu, toasts=1.
import { StrictMode, useEffect, type ReactNode } from "react";
import { createRoot } from "react-dom/client";
import { initI18n } from "@/utils/i18n";
import {
  Avatar,
  Button,
  Checkbox,
  Dialog,
  ICON_NAMES,
  Icon,
  IconButton,
  Input,
  Menu,
  MenuContent,
  MenuItem,
  MenuLabel,
  MenuSeparator,
  MenuTrigger,
  Skeleton,
  SkeletonText,
  ThemeProvider,
  Tooltip,
  applyTheme,
  showToast,
} from "..";
import "./demo.css";

const params = new URLSearchParams(window.location.search);
applyTheme(params.get("theme") === "dark" ? "dark" : "light");
initI18n("en");

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="flex flex-col gap-3 rounded-2xl border border-line bg-surface p-5">
      <h2 className="text-xs font-semibold tracking-wide text-fg-subtle uppercase">{title}</h2>
      {children}
    </section>
  );
}

// Strict mode runs mount effects twice; raise the sample toasts once.
let sampleToastsRaised = false;

function Demo() {
  useEffect(() => {
    if (params.get("toasts") !== "1" || sampleToastsRaised) return;
    sampleToastsRaised = true;
    showToast({
      variant: "success",
      title: "Settings Updated",
      description: "Desktop notifications for chats have been enabled",
    });
    showToast({
      variant: "error",
      title: "Notifications Blocked",
      description:
        "Browser notifications are blocked. Please reset permissions in your browser settings and try again.",
    });
    showToast({
      variant: "info",
      icon: <Avatar name="Mara Quint" size="md" />,
      title: "Mara Quint: ",
      description: "The new board layout is ready for review.",
      action: { text: "Open", onClick: () => {} },
      duration: 50000,
    });
  }, []);

  return (
    <div className="min-h-screen bg-canvas p-8 text-fg">
      <header className="mb-6 flex items-center gap-3">
        <h1 className="text-xl font-semibold">Cindera</h1>
        <span className="rounded-full bg-primary-soft px-2.5 py-0.5 text-xs font-medium text-primary">
          {params.get("theme") === "dark" ? "dark" : "light"}
        </span>
      </header>
      <div className="grid max-w-5xl grid-cols-2 items-start gap-5">
        <Section title="Buttons">
          <div className="flex flex-wrap items-center gap-2">
            <Button>Primary</Button>
            <Button variant="secondary">Secondary</Button>
            <Button variant="ghost">Ghost</Button>
            <Button variant="danger" icon="trash">
              Delete
            </Button>
          </div>
          <div className="flex flex-wrap items-center gap-2">
            <Button size="sm" icon="plus">
              New Task
            </Button>
            <Button size="lg" iconRight="arrow-right">
              Continue
            </Button>
            <Button loading>Saving</Button>
            <Button variant="secondary" disabled>
              Disabled
            </Button>
          </div>
          <div className="flex flex-wrap items-center gap-1">
            <Tooltip content="Search">
              <IconButton icon="search" aria-label="Search" />
            </Tooltip>
            <IconButton icon="bell" aria-label="Notifications" />
            <IconButton icon="calendar" aria-label="Calendar" variant="secondary" />
            <IconButton icon="plus" aria-label="Create" variant="primary" size="sm" />
            <IconButton icon="more" aria-label="More" loading />
          </div>
        </Section>

        <Section title="Fields">
          <Input
            label="Email"
            placeholder="you@company.com"
            icon="user"
            description="We never share it."
          />
          <Input
            label="Password"
            type="password"
            defaultValue="short"
            error="Password must be at least 8 characters"
          />
          <div className="flex flex-col gap-2.5 pt-1">
            <Checkbox
              label="Email notifications"
              description="Alerts for chats and events."
              defaultChecked
            />
            <Checkbox label="Mobile notifications" />
            <Checkbox label="Partly selected" checked="indeterminate" />
            <Checkbox label="Unavailable" disabled />
          </div>
        </Section>

        <Section title="Avatars">
          <div className="flex items-center gap-3">
            <Avatar name="Ada Lovelace" size="xs" />
            <Avatar name="Grace Hopper" size="sm" />
            <Avatar name="Mara Quint" size="md" />
            <Avatar name="Tomás Ibarra" size="lg" />
            <Avatar name="Design Team" size="xl" shape="square" color="#FCB504" />
            <Avatar name="" size="lg" />
          </div>
        </Section>

        <Section title="Skeleton">
          <div className="flex items-center gap-3">
            <Skeleton shape="circle" />
            <div className="flex-1">
              <SkeletonText lines={2} />
            </div>
          </div>
          <Skeleton shape="rect" className="h-16" />
        </Section>

        <Section title="Menu and dialog">
          <div className="flex gap-2">
            <Menu defaultOpen={params.get("open") === "menu"} modal={false}>
              <MenuTrigger asChild>
                <Button variant="secondary" iconRight="chevron-down">
                  Create
                </Button>
              </MenuTrigger>
              <MenuContent>
                <MenuLabel>Create</MenuLabel>
                <MenuItem icon="folder">New Space</MenuItem>
                <MenuItem icon="tasks" end="T">
                  New Task
                </MenuItem>
                <MenuItem icon="calendar">New Event</MenuItem>
                <MenuItem icon="chat">New Message</MenuItem>
                <MenuSeparator />
                <MenuItem icon="trash" danger>
                  Delete Space
                </MenuItem>
              </MenuContent>
            </Menu>
            <Dialog
              defaultOpen={params.get("open") === "dialog"}
              title="Delete task"
              description="The task and its checklist will be removed for everyone in the space."
              trigger={<Button variant="danger">Open dialog</Button>}
              footer={
                <>
                  <Button variant="secondary">Cancel</Button>
                  <Button variant="danger">Delete</Button>
                </>
              }
            >
              <Input label="Type the task name to confirm" placeholder="Fix: login (again)!" />
            </Dialog>
            <Button
              variant="ghost"
              icon="bell"
              onClick={() => showToast({ title: "Hello", description: "A toast from the demo." })}
            >
              Toast
            </Button>
          </div>
        </Section>

        <Section title="Icons">
          <div className="grid grid-cols-12 gap-2 text-fg-muted">
            {ICON_NAMES.map((name) => (
              <span
                key={name}
                title={name}
                className="flex size-8 items-center justify-center rounded-md hover:bg-surface-hover"
              >
                <Icon name={name} size={20} />
              </span>
            ))}
          </div>
        </Section>
      </div>
    </div>
  );
}

const container = document.getElementById("root");
if (container) {
  createRoot(container).render(
    <StrictMode>
      <ThemeProvider>
        <Demo />
      </ThemeProvider>
    </StrictMode>,
  );
}
