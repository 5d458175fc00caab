!COMMENT!
A base with every kind of block
!END_COMMENT!

TypeOfDescription=linguistic
InfMethod=Logical_Deduction
DefuzzMethod=SimpDefuzzLingExpression
UseFuzzyFilter=false

NumberOfAntecedentVariables=3
NumberOfSuccedentVariables=1
NumberOfRules=4

AntVariable1
 name=x
 settings=linguistic
 context=<0,10>
 discretization=51
 lingparams=0.05 0.304 0.4 0.94
 UserTerm
  name=low, lo
  type=triang
  parameters= 0 2 4
 End_UserTerm
 UserTerm
  name=bump
  type=gaussian
  parameters= 0.5 4 6 0.5
 End_UserTerm
End_AntVariable1

AntVariable2
 name=x2
 settings=alias(x)
End_AntVariable2

AntVariable3
 name=t
 settings=triang
 context=<-6,6>
 UserTerm
  name=flat
  type=trapezoid
  parameters= -6 -2 2 6
 End_UserTerm
End_AntVariable3

SucVariable1
 name=y
 settings=linguistic
 context=<-1,1>
 discretization=101
 lingparams=0.05 0.304 0.4 0.94
 UserTerm
  name=q
  type=quadratic
  parameters= -1 -0.5 0 0.2 0.5 1
 End_UserTerm
End_SucVariable1

RULES
 "ve sm" "low" "+sm" | "-bi"
 "bump or low" "not lo" "ve +me" | "q"
; a comment line
#"bi" "ex bi" "ze" | "about 0.5"
 "ml me" "undef" "ro -sm" | "ze"
END_RULES
