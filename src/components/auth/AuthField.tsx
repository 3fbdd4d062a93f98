import { useRef, useState, type KeyboardEvent } from "react";
import { IconButton, Input } from "@/cindera";
import type { FieldError } from "@/hooks/auth/useAuthentification";

export interface AuthFieldProps {
  placeholder: string;
  value: string;
  onChange: (value: string) => void;
  /**
   * Leaving the field, once it has been typed in: a field merely passed
   * through (the focus it got on load) shows no message yet.
   */
  onBlur?: () => void;
  /** Enter inside the field: the form submits once, and the key goes no further. */
  onEnter: () => void;
  error?: FieldError;
  type?: "email" | "password" | "text";
  autoComplete?: string;
  disabled?: boolean;
  readOnly?: boolean;
  autoFocus?: boolean;
  name?: string;
}

export function AuthField({
  placeholder,
  value,
  onChange,
  onBlur,
  onEnter,
  error,
  type = "text",
  autoComplete,
  disabled,
  readOnly,
  autoFocus,
  name,
}: AuthFieldProps) {
  const [revealed, setRevealed] = useState(false);
  const typedIn = useRef(false);
  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key !== "Enter" || event.nativeEvent.isComposing) return;
    event.preventDefault();
    event.stopPropagation();
    onEnter();
  };
  const isPassword = type === "password";
  return (
    <Input
      name={name}
      type={isPassword && revealed ? "text" : type}
      placeholder={placeholder}
      aria-label={placeholder}
      value={value}
      onChange={(event) => {
        typedIn.current = true;
        onChange(event.target.value);
      }}
      onBlur={() => {
        if (typedIn.current) onBlur?.();
      }}
      onKeyDown={onKeyDown}
      error={error || undefined}
      autoComplete={autoComplete}
      disabled={disabled}
      readOnly={readOnly}
      autoFocus={autoFocus}
      spellCheck={false}
      autoCapitalize={type === "text" ? "words" : "none"}
      className="text-[15px]"
      containerClassName={readOnly ? "opacity-80" : undefined}
      trailing={
        isPassword ? (
          <IconButton
            icon="eye"
            size="sm"
            className="-mr-2"
            aria-label={revealed ? "Hide password" : "Show password"}
            aria-pressed={revealed}
            onClick={() => setRevealed((shown) => !shown)}
          />
        ) : undefined
      }
    />
  );
}
