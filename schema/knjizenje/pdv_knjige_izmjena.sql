-- Who changed a book and when, and the book rows likewise.
CREATE OR REPLACE FUNCTION pdv_knjige_izmjena() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    NEW.UpdateTime := localtimestamp;
    NEW.UpdateUser := session_user;
    RETURN NEW;
END $$;
